#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

// A cloud of the home screen that drifts to a random point around where it was placed and back, for ever.
class LevelHomeCloud : public engine::Component {
public:
    ENGINE_COMPONENT(LevelHomeCloud)

    engine::Vector3 originPosition;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_range", &LevelHomeCloud::_range).Field("_speed", &LevelHomeCloud::_speed);
    }

private:
    void Start() override;
    // One trip out and back; the next starts when it ends.
    void Drift();

    float _range = 20.f;
    float _speed = 1.f;
};

}  // namespace game
