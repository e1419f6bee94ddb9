#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Spins its object steadily: Euler angles grow by _axis degrees per second, on real time when _unscaled.
class Rotator : public engine::Component {
public:
    ENGINE_COMPONENT(Rotator)

    void Update() override;

    template <class B>
    static void Reflect([[maybe_unused]] B& b) {
        b.Field("_axis", &Rotator::_axis);
        b.Field("_unscaled", &Rotator::_unscaled);
    }

private:
    engine::Vector3 _axis{0.f, 0.f, 90.f};
    bool _unscaled = false;
};

}  // namespace game
