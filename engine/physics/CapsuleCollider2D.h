/*
 * Declares a capsule collider whose size and direction are reflected fields, and gives the
 * direction enum its names for reflection.
 */
#pragma once

#include "engine/content/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// The values follow the order of the names given to ENGINE_ENUM_NAMES at the end, so both must
// change together.
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A capsule filling the given size: the narrow side is the diameter of its round ends.
class CapsuleCollider2D : public Collider2D {
public:
    ENGINE_COMPONENT(CapsuleCollider2D)

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D Direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);

    template <class B>
    static void Reflect(B& b) {
        // The base class adds its own fields first.
        Collider2D::Reflect(b);
        b.Field("_size", &CapsuleCollider2D::_size);
        b.Field("_direction", &CapsuleCollider2D::_direction);
    }

protected:
    void BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    // Taller than wide, matching the default vertical direction; with equal sides the shape would
    // be a circle.
    Vector2 _size{0.5f, 1.f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CapsuleDirection2D, "Vertical", "Horizontal");
