/*
 * Gives static access to the 2D physics of the current world. Queries, gravity and syncing go to
 * its Physics2DWorld, while the layer matrix and the trigger setting live in a Physics2DSettings
 * slot. The matrix has one mask for each of 32 layers: bit b of mask a lets layers a and b
 * collide. The functions here that write it keep it symmetric and raise its version, so a reader
 * can notice a change without comparing masks.
 */
#include "engine/physics/Physics2D.h"

#include <array>
#include <cassert>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

Physics2DSettings& TheSettings() {
    return World::Get().Slot<Physics2DSettings>();
}

Physics2DWorld& Running() {
    return World::Get().GetSystem<Physics2DWorld>();
}

// Layers index the 32 masks and serve as shift counts, where 32 or more would be undefined for a
// 32-bit value.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

}  // namespace

Rigidbody2D* RaycastHit2D::Rigidbody() const {
    // Null both without a collider and for a collider that has no Rigidbody2D.
    return Collider ? Collider->AttachedRigidbody() : nullptr;
}

Vector2 Physics2D::Gravity() {
    return Running().Gravity();
}
void Physics2D::SetGravity(Vector2 gravity) {
    Running().SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    assert(ValidLayer(layerA) && ValidLayer(layerB));
    // The assert vanishes in builds with NDEBUG, so bad layers are turned away here as well.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    auto& s = TheSettings();
    // Both directions are written to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 of
    // mask 3 and bit 3 of mask 5.
    for (auto [a, b] : {std::pair{layerA, layerB}, std::pair{layerB, layerA}}) {
        if (ignore)
            s.masks[size_t(a)] &= ~(1u << unsigned(b));
        else
            s.masks[size_t(a)] |= 1u << unsigned(b);
    }
    ++s.version;
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return !TheSettings().Collide(layerA, layerB);
}

int Physics2D::GetLayerCollisionMask(int layer) {
    // The result is a set of bits, not a quantity: a layer that meets all others reads as -1.
    return ValidLayer(layer) ? int(TheSettings().masks[size_t(layer)]) : 0;
}

void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    assert(ValidLayer(layer));
    // Goes pair by pair so the other layers' masks follow. Mask 1 for layer 4 leaves it colliding
    // with layer 0 only and clears bit 4 in masks 1 to 31. The version rises 32 times.
    for (int other = 0; other < 32; ++other)
        IgnoreLayerCollision(layer, other, !((unsigned(mask) >> other) & 1u));
}

void Physics2D::ResetLayerCollisionMatrix() {
    auto& s = TheSettings();
    s.masks.fill(~0u);
    ++s.version;
}

bool Physics2D::ReadLayerCollisionMatrix(const Json& settings, ReadContext& ctx) {
    const Json* list = json::Member(settings, "LayerCollisionMatrix");
    if (!list) return ctx.Error("missing LayerCollisionMatrix");
    ReadScope scope(ctx, "LayerCollisionMatrix");
    std::vector<long> masks;
    if (!ReadValue(*list, masks, ctx)) return false;
    if (masks.size() > 32) return ctx.Error("more than 32 layers");
    std::array<unsigned, 32> read;
    // Layers beyond the end of a short list start out allowing everything.
    read.fill(~0u);
    // The conversion keeps the low 32 bits, so -1 allows every layer. If mask 2 then lacks bit 6
    // while mask 6 has bit 2, the pass after this loop clears the latter.
    for (size_t i = 0; i < masks.size(); ++i)
        read[i] = unsigned(masks[i]);
    // A pair collides only when both of its layers allow it.
    for (unsigned a = 0; a < 32; ++a)
        for (unsigned b = 0; b < 32; ++b)
            if (!((read[b] >> a) & 1u)) read[a] &= ~(1u << b);
    // The settings are touched only after the whole list has been read, so a failed read leaves
    // the old matrix in force.
    auto& s = TheSettings();
    s.masks = read;
    ++s.version;
    return true;
}

bool Physics2D::LoadLayerCollisionMatrix(const std::string& path) {
    std::string text;
    if (!ReadFile(path, text)) {
        Log::Error(Str("cannot open the layer collision matrix ", path));
        return false;
    }
    Json settings;
    std::string reason;
    // Parse and matrix errors both end up in ctx, which is why the read's own return value is not
    // needed and the logging happens once, at the end.
    ReadContext ctx(path);
    if (!json::Parse(text, settings, reason))
        ctx.Error("not valid JSON (" + reason + ")");
    else
        ReadLayerCollisionMatrix(settings, ctx);
    if (ctx.Failed()) Log::Error(ctx.ErrorLine());
    return !ctx.Failed();
}

unsigned long Physics2D::LayerMatrixVersion() {
    // Rises with every write, even one that leaves the masks as they were.
    return TheSettings().version;
}

bool Physics2D::QueriesHitTriggers() {
    return TheSettings().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
    // The version stays as it is, since it covers only the layer matrix.
    TheSettings().queriesHitTriggers = hit;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return Running().Raycast(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    return Running().RaycastAll(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    // The direction is not normalised: from (0, 0) to (3, 4) it is (3, 4), and the length 5 is
    // passed as the distance.
    return Running().Raycast(start, end - start, Vector2::Distance(start, end), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) {
    return Running().RaycastAll(start, end - start, Vector2::Distance(start, end), layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    auto found = Running().OverlapCircleAll(point, radius, layerMask, true);
    // Takes the first collider in the order Physics2DWorld returns them; nothing here picks the
    // nearest.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return Running().OverlapCircleAll(point, radius, layerMask, false);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto found = Running().OverlapPointAll(point, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

void Physics2D::SyncTransforms() {
    Running().SyncTransforms();
}

}  // namespace engine
