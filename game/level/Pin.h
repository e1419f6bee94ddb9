#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// A nail: the bodies listed hang from it on hinges, made when the level starts. A pin fixed in place does
// not move at all.
class Pin : public engine::Component {
public:
    ENGINE_COMPONENT(Pin)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_autoConfigure", &Pin::_autoConfigure)
            .Field("_fixedOnPlace", &Pin::_fixedOnPlace)
            .Field("_rigid", &Pin::_rigid)
            .Field("_attach", &Pin::_attach);
    }

private:
    void Awake() override;

    bool _autoConfigure = true;
    bool _fixedOnPlace = true;
    engine::Ref<engine::Rigidbody2D> _rigid;
    std::vector<engine::Ref<engine::Rigidbody2D>> _attach;
};

}  // namespace game
