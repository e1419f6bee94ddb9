#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

class CharacterZombie;

// What a zombie sees: every character or dummy entering this area becomes its prey, in the order seen.
// It must not sit under the zombie's rag doll, or an arrow through it would count as a hit on a limb.
class ZombieVision : public engine::Component {
public:
    ENGINE_COMPONENT(ZombieVision)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_zombie", &ZombieVision::_zombie);
    }

private:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;

    engine::Ref<CharacterZombie> _zombie;
};

}  // namespace game
