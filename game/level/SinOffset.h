#pragma once

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Vector.h"

namespace game {

// A back-and-forth offset along an axis on the game clock, applied as a change: the offset of the
// previous frame is taken off before the new one is added, so whatever else moves the value is kept.
struct SinOffset {
    engine::Vector3 Last;  // the offset applied last frame
    bool Applied = false;  // whether a frame has applied one yet

    engine::Vector3 Step(engine::Vector3 value, engine::Vector3 axis, float amplitude, float speed) {
        if (Applied) value = value - Last;
        Last = axis * (amplitude * std::sin(engine::Time::GameTime() * speed));
        Applied = true;
        return value + Last;
    }
};

}  // namespace game
