#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/zombie/SceneEventZS.h"

namespace engine {
class Text;
}

namespace game {

// The round's timer: it counts down once begun, frozen by the mode's pause, and raises TimesUped at 0.
class CountdownZS : public engine::Component, public ICallableZS {
public:
    ENGINE_COMPONENT(CountdownZS)

    SceneEventZS TimesUped;
    float timeInSec = 30.f;

    void Begin();
    bool IsRunning() const { return _running; }
    // "00:" and the seconds rounded to two digits.
    static std::string Format(float seconds);
    bool Call(const std::string& operation) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("TimesUped", &CountdownZS::TimesUped)
            .Field("timeInSec", &CountdownZS::timeInSec)
            .Field("_view", &CountdownZS::_view);
    }

private:
    void Start() override;
    void Update() override;
    void Show(const std::string& text);

    engine::Ref<engine::Text> _view;
    bool _running = false;
    std::string _shown;
};

}  // namespace game
