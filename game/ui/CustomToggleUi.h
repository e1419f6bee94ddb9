#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace game {

// A toggle that shows one object while on and another while off (a lit and a dimmed tab, a sound icon
// with and without its waves).
class CustomToggleUi : public engine::Toggle {
public:
    ENGINE_COMPONENT(CustomToggleUi)

    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Disable;

    void SetEnable(engine::GameObject* object) { Enable = object; }
    void SetDisable(engine::GameObject* object) { Disable = object; }
    // Shows and hides the two objects from the toggle's state now.
    void OnToggle(bool state);

    template <class B>
    static void Reflect(B& b) {
        engine::Toggle::Reflect(b);
        b.Field("Enable", &CustomToggleUi::Enable).Field("Disable", &CustomToggleUi::Disable);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription _changed;
};

}  // namespace game
