#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The bow's muzzle flash: a puff of sparks and two flash sprites shown for a moment at a random size.
class FireshotZS : public engine::Component {
public:
    ENGINE_COMPONENT(FireshotZS)

    static constexpr float FlashTime = 0.05f;

    void Show();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_particleSystem", &FireshotZS::_particleSystem)
            .Field("_spriteRenderer", &FireshotZS::_spriteRenderer);
    }

private:
    void Awake() override;
    engine::Routine Flash();
    void Sprites(bool on, float scale0, float scale1);

    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderer;
    engine::Vector3 _s0 = engine::Vector3::One();
    engine::Vector3 _s1 = engine::Vector3::One();
    engine::RoutineHandle _flash;
};

}  // namespace game
