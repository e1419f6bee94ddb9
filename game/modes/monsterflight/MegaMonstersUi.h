#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// A testers' strip of the mode: a press adds to the bow's power.
class MegaMonstersUi : public engine::Component {
public:
    ENGINE_COMPONENT(MegaMonstersUi)

    void OnClickPower(float a);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_title", &MegaMonstersUi::_title);
    }

private:
    engine::Ref<engine::Text> _title;  // kept from the design; nothing reads it
};

}  // namespace game
