#pragma once

#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider3D;
class Rigidbody3D;

// The answer of a 3D ray cast; false when nothing was hit.
struct RaycastHit {
    Ref<Collider3D> Collider;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.f;

    explicit operator bool() const { return bool(Collider); }
    Rigidbody3D* Rigidbody() const;
};

// The running world's settings of its 3D physics (a slot of the world).
struct Physics3DSettings {
    Vector3 gravity{0.f, -9.81f, 0.f};
    bool queriesHitTriggers = true;
};

// Settings and queries of the running world's 3D physics. The 3D world is made by the first body or
// collider of a scene that uses it; a query without one hits nothing. Casts honour a layer mask (bit n
// stands for layer n) and see the transforms as they are now.
class Physics3D {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static RaycastHit Raycast(Vector3 origin, Vector3 direction, float distance = Infinity,
                              int layerMask = AllLayers);
    // Every collider the ray crosses, nearest first, each once.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float distance = Infinity,
                                              int layerMask = AllLayers);
    // Pushes transforms moved since the last step into the 3D world (casts do this themselves).
    static void SyncTransforms();
};

}  // namespace engine
