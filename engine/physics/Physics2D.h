#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// The answer of a ray or line cast; false when nothing was hit.
struct RaycastHit2D {
    Ref<Collider2D> Collider;
    Vector2 Point;
    Vector2 Normal;
    float Distance = 0.f;
    float Fraction = 0.f;  // of the cast's length

    explicit operator bool() const { return bool(Collider); }
    Rigidbody2D* Rigidbody() const;
};

// The running world's settings of its 2D physics (a slot of the world): every world starts with every
// layer colliding with every other and queries that skip triggers.
struct Physics2DSettings {
    std::array<unsigned, 32> masks;  // bit b of masks[a]: layers a and b collide
    unsigned long version = 1;       // bumped on every change of the matrix
    bool queriesHitTriggers = false;
    Physics2DSettings() { masks.fill(~0u); }
    // A layer outside 0-31 (a collider not yet placed) collides with everything.
    bool Collide(int layerA, int layerB) const {
        if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return true;
        return (masks[size_t(layerA)] >> unsigned(layerB)) & 1u;
    }
};

// Settings and queries of the running world's 2D physics. Gravity, the layer collision matrix and the
// trigger flag of queries belong to the running world, so a new world starts from the defaults. Casts and
// overlaps honour a layer mask (bit n stands for layer n), see the transforms as they are now, and skip
// triggers unless QueriesHitTriggers is set. A ray that starts inside a collider does not hit that collider.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that the given layer collides with, as a mask.
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);
    // Every layer collides with every other.
    static void ResetLayerCollisionMatrix();
    // Reads {"LayerCollisionMatrix": [mask of layer 0, mask of layer 1, ...]}; a pair collides only when
    // both masks allow it. On an error the matrix is left as it was and the error is reported through ctx.
    static bool ReadLayerCollisionMatrix(const Json& settings, ReadContext& ctx);
    // The same from a file; a failure logs one line and keeps the current matrix.
    static bool LoadLayerCollisionMatrix(const std::string& path);
    // Bumped on every change of the matrix, so the world knows to re-filter contacts.
    static unsigned long LayerMatrixVersion();

    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = AllLayers);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = AllLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);

    // Pushes transforms moved since the last step into their bodies (casts do this themselves).
    static void SyncTransforms();
};

}  // namespace engine
