#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Rigidbody2D;
class Physics2DWorld;

// Friction and bounciness of a surface. Box2D mixes a pair as sqrt(f1 * f2) and max(b1, b2).
struct PhysicsMaterial2D {
    float Friction = 0.4f;
    float Bounciness = 0.f;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Friction", &PhysicsMaterial2D::Friction);
        b.Field("Bounciness", &PhysicsMaterial2D::Bounciness);
    }
};

// An axis-aligned box in world space.
struct Bounds2D {
    Vector2 Min;
    Vector2 Max;

    Vector2 Center() const { return (Min + Max) * 0.5f; }
    Vector2 Size() const { return Max - Min; }
    Vector2 Extents() const { return Size() * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
};

// The 2D affine map from a collider's local space (scale included) into its body's space.
struct ShapeMatrix {
    Vector2 X{1.f, 0.f};  // image of the local x axis
    Vector2 Y{0.f, 1.f};  // image of the local y axis
    Vector2 T;            // image of the local origin
    Vector2 Map(Vector2 p) const { return X * p.x + Y * p.y + T; }
    bool NearlyEquals(const ShapeMatrix& o) const;
};

// The base of every 2D collider. A collider joins the first enabled Rigidbody2D on its object or a parent;
// without one it is static on a body of its own. Its shapes follow the transform's scale; the object's layer
// decides what it meets (see Physics2D's layer matrix). Triggers report overlaps and are not solid.
class Collider2D : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    const PhysicsMaterial2D& Material() const { return _material; }
    void SetMaterial(PhysicsMaterial2D material);
    float Friction() const { return _material.Friction; }
    float Bounciness() const { return _material.Bounciness; }

    // The body this collider moves with, or null when it is static on its own.
    Rigidbody2D* AttachedRigidbody() const { return _owner; }
    // World-space box around the shapes; empty at the object's position while the collider is inactive.
    Bounds2D Bounds() const;
    bool OverlapPoint(Vector2 point) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_isTrigger", &Collider2D::_isTrigger);
        b.Field("_offset", &Collider2D::_offset);
        b.Field("_material", &Collider2D::_material);
    }

protected:
    // Appends the collider's convex pieces, mapped into body space by m.
    virtual void BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
    // Subclasses call this when a shape field changes.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

    bool _isTrigger = false;
    Vector2 _offset;
    PhysicsMaterial2D _material;

private:
    friend class Physics2DWorld;

    b2Body* _body = nullptr;  // the body the fixtures are on (own static one or the owner's)
    std::vector<b2Fixture*> _fixtures;
    Rigidbody2D* _owner = nullptr;
    ShapeMatrix _shapeMatrix;
    unsigned long _syncedVersion = ~0ul;
    int _layer = -1;
    bool _registered = false;
};

}  // namespace engine
