#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody3D;
class Physics3DWorld;

// The base of every 3D collider. A solid collider joins the first enabled Rigidbody3D on its object or a
// parent and moves with it; without one it is static, and follows its transform when that moves. A trigger
// always stands on its own in the world and follows its transform (so it rides along with whatever carries
// it); it reports overlaps with bodies and is not solid. Shapes follow the transform's scale.
class Collider3D : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    // The body this collider moves with, or null when it stands on its own.
    Rigidbody3D* AttachedRigidbody() const { return _owner; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_isTrigger", &Collider3D::_isTrigger);
        b.Field("_center", &Collider3D::_center);
    }

protected:
    // The shape at the given scale around the local origin (the world places it at Center).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
    // Subclasses call this when a shape field changes.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

    bool _isTrigger = false;
    Vector3 _center;

private:
    friend class Physics3DWorld;

    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object;  // own object, when not part of a body
    Rigidbody3D* _owner = nullptr;
    Vector3 _builtScale{1.f, 1.f, 1.f};
    unsigned long _syncedVersion = ~0ul;
    int _childIndex = -1;  // in the owner's compound shape
    bool _registered = false;
};

}  // namespace engine
