#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class Image;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class MM_Arrow;
class MM_LocationManager;

// The space scenery of a very strong shot: the camera dips, the earth falls away, time slows to a crawl
// while the arrow climbs past a planet, and a flash brings the earth back when it stops climbing.
class MM_Space : public engine::Component {
public:
    ENGINE_COMPONENT(MM_Space)
    static constexpr float SlowMotion = 0.05f;

    void Follow(MM_Arrow& arrow);
    void ShowLocation();
    void HideLocation();
    engine::Vector3 PlanetOffsetPosition() const { return _planetOffsetPosition; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_planetOffsetPosition", &MM_Space::_planetOffsetPosition)
            .Field("_offsetPosition", &MM_Space::_offsetPosition)
            .Field("_smoothTime", &MM_Space::_smoothTime)
            .Field("_planetSmoothTime", &MM_Space::_planetSmoothTime)
            .Field("_planet", &MM_Space::_planet)
            .Field("_flashPanel", &MM_Space::_flashPanel)
            .Field("_spaceActivator", &MM_Space::_spaceActivator)
            .Field("_location", &MM_Space::_location)
            .Field("_spriteRenderers", &MM_Space::_spriteRenderers);
    }

private:
    void LateUpdate() override;
    engine::Routine ClimbRoutine();
    engine::Routine TurnToHorizonRoutine(float u);
    engine::Routine FlashRoutine();
    float VerticalSpeed() const;

    engine::Vector3 _planetOffsetPosition{600.f, -600.f, 0.f};
    engine::Vector3 _offsetPosition;
    engine::Vector3 _followerVelocity;
    float _smoothTime = 0.2f;
    float _planetSmoothTime = 0.2f;  // kept from the design; nothing reads it
    engine::Ref<engine::Transform> _planet;
    engine::Ref<engine::Image> _flashPanel;
    engine::Ref<MM_LocationManager> _spaceActivator;
    std::vector<engine::Ref<engine::GameObject>> _location;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    engine::Ref<MM_Arrow> _arrow;
    float a = 0.f;  // kept from the design; nothing reads it
};

}  // namespace game
