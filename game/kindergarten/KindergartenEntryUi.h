#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

// The way into the kindergarten from another scene (the city's nursery button): the kindergarten's exit
// then brings the player back to the scene the button is in.
class KindergartenEntryUi : public engine::Component {
public:
    ENGINE_COMPONENT(KindergartenEntryUi)

    void OnClick();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_button", &KindergartenEntryUi::_button).Field("_comeFrom", &KindergartenEntryUi::_comeFrom);
    }

private:
    void Start() override;

    engine::Ref<ClickTweenerPlayUi> _button;
    std::string _comeFrom = "City";
    engine::Subscription _click;
};

}  // namespace game
