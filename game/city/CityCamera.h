#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace game {

// The city's camera rig: this object is the pivot that slides over the ground (the pan); the inner camera,
// a child, sits at a local offset that sets the distance (the zoom).
class CityCamera : public engine::Component {
public:
    ENGINE_COMPONENT(CityCamera)

    engine::Camera* Camera() const { return _camera.Get(); }
    // The rig's world position.
    void MoveOuter(engine::Vector3 p);
    // The inner camera's local position.
    void MoveInner(engine::Vector3 p);
    engine::Vector3 Outer() const;
    engine::Vector3 Inner() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_camera", &CityCamera::_camera);
    }

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
