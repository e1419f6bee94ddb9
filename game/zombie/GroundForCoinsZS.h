#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Marks the ground that coins fall through: they bounce once and sink out of sight.
class GroundForCoinsZS : public engine::Component {
public:
    ENGINE_COMPONENT(GroundForCoinsZS)

    template <class B>
    static void Reflect(B&) {}
};

}  // namespace game
