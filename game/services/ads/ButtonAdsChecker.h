#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Sits on a button that offers a rewarded video: shows _enable while a video can be watched (network
// reachable and one ready) and _disable otherwise, and spins _logo while waiting.
class ButtonAdsChecker : public engine::Component {
public:
    ENGINE_COMPONENT(ButtonAdsChecker)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_enable", &ButtonAdsChecker::_enable)
            .Field("_disable", &ButtonAdsChecker::_disable)
            .Field("_logo", &ButtonAdsChecker::_logo);
    }

    // True while no video can be watched.
    bool State() const { return _state; }

protected:
    void Awake() override;
    void Update() override;

private:
    static bool Unavailable();
    void Apply();

    engine::Ref<engine::GameObject> _enable;
    engine::Ref<engine::GameObject> _disable;
    engine::Ref<engine::GameObject> _logo;
    bool _state = false;
};

}  // namespace game
