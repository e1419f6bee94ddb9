#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

// A border round the play field: whatever enters it is gone (other walls excepted).
class WallZS : public engine::Component {
public:
    ENGINE_COMPONENT(WallZS)

    template <class B>
    static void Reflect(B&) {}

private:
    void OnTriggerEnter2D(engine::Collider2D& col) override;
};

}  // namespace game
