#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Removes its object _time seconds after its first frame (effects, leftovers).
class DestroyByTime : public engine::Component {
public:
    ENGINE_COMPONENT(DestroyByTime)

    void Start() override;

    template <class B>
    static void Reflect([[maybe_unused]] B& b) {
        b.Field("_time", &DestroyByTime::_time);
    }

private:
    float _time = 2.f;
};

}  // namespace game
