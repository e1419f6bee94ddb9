#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset; under a non-uniform scale its radius follows the larger axis.
class CircleCollider2D : public Collider2D {
public:
    ENGINE_COMPONENT(CircleCollider2D)

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    template <class B>
    static void Reflect(B& b) {
        Collider2D::Reflect(b);
        b.Field("_radius", &CircleCollider2D::_radius);
    }

protected:
    void BuildShapes(const ShapeMatrix& m, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
