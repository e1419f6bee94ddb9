/*
 * Declares the ring an arrow can fly through; MM_Arrow's trigger handler looks for it among the
 * parents of the collider it touched and, while Exploded() is still false, relaunches itself and
 * then calls Explode().
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// A ring in the air that sways from side to side; an arrow flying through it is launched up again and
// the ring bursts.
class MM_Accelerator : public engine::Component {
public:
    ENGINE_COMPONENT(MM_Accelerator)
    static constexpr float SwayWidth = 15.f;
    static constexpr float SwayRise = 2.5f;
    static constexpr float BurstScale = 0.45f;

    void Explode();
    // Once this is true the ring gives no further lift, so another trigger contact with it leaves
    // the arrow's flight alone.
    bool Exploded() const { return _exploded; }

    template <class B>
    static void Reflect(B& b) {
        // Only the tunable members are registered; _startYPos and _exploded are state of the
        // running ring and stay out.
        b.Field("_materials", &MM_Accelerator::_materials)
            .Field("_mesh", &MM_Accelerator::_mesh)
            .Field("_explosionEffect", &MM_Accelerator::_explosionEffect)
            .Field("_flySpeed", &MM_Accelerator::_flySpeed)
            .Field("_direction", &MM_Accelerator::_direction);
    }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    engine::Routine ExplosionRoutine();

    std::vector<engine::Color> _materials;
    engine::Ref<engine::MeshRenderer> _mesh;
    std::shared_ptr<const engine::Template> _explosionEffect;
    float _flySpeed = 3.f;
    engine::Vector3 _direction{0.f, 0.f, 1.f};
    float _startYPos = 0.f;
    bool _exploded = false;
};

}  // namespace game
