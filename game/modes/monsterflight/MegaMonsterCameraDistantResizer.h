/*
 * Declares a component that enlarges its object between two camera distances and holds the size
 * steady outside them.
 */
#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace game {

// Grows its object with the distance from the camera, so far monsters still look mega.
class MegaMonsterCameraDistantResizer : public engine::Component {
public:
    ENGINE_COMPONENT(MegaMonsterCameraDistantResizer)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_maxScale", &MegaMonsterCameraDistantResizer::_maxScale)
            .Field("_maxDistance", &MegaMonsterCameraDistantResizer::_maxDistance)
            .Field("_minDistance", &MegaMonsterCameraDistantResizer::_minDistance);
    }

private:
    void Start() override;
    void Update() override;

    // This is the growth added at full distance, not the final factor: 1 doubles the original
    // size.
    float _maxScale = 1.f;
    float _maxDistance = 1000.f;
    float _minDistance = 100.f;
    engine::Ref<engine::Camera> _camera;
    // Each frame scales from this stored size, so growth does not build up.
    engine::Vector3 _originalScale{1.f, 1.f, 1.f};
};

}  // namespace game
