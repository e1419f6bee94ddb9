#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Makes one body of a built-up object: on its first frame it removes every body below it except its own, so
// their colliders join its body. Then removes itself.
class RigidbodyCombiner : public engine::Component {
public:
    ENGINE_COMPONENT(RigidbodyCombiner)

    void Start() override;

    template <class B>
    static void Reflect([[maybe_unused]] B& b) {}
};

}  // namespace game
