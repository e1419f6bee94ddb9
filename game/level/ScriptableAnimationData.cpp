/*
 * Reads a move or rotate motion from JSON and plays it on a transform. A motion is given inline or
 * as the path of a file, which ReadFile maps onto the same fields. Playback runs as a chain: Enter
 * eases to the start pose, its completion calls Do, which goes to the end pose, and Do either
 * loops without end or calls End.
 */
#include "game/level/ScriptableAnimationData.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

engine::Tween To(engine::Transform& target, ScriptableAnimationData::Kind kind, engine::Vector3 to,
                 float time) {
    // Time is a duration, so the _transitionSpeed and _speed values passed in here make the motion
    // slower as they grow.
    if (kind == ScriptableAnimationData::Kind::Move) return engine::DOLocalMove(target, to, time);
    return engine::DOLocalRotate(target, to, time, engine::RotateMode::FastBeyond360);
}

// A motion file names its kind by type and its poses by the kind's own names.
bool ReadFile(const engine::Json& j, ScriptableAnimationData& out, engine::ReadContext& ctx) {
    struct Kind {
        const char* type;
        ScriptableAnimationData::Kind kind;
        const char* start;
        const char* end;
    };
    static const Kind kinds[] = {
        {"ScriptableAnimationMove", ScriptableAnimationData::Kind::Move, "_startMove", "_endMove"},
        {"ScriptableAnimationRotate", ScriptableAnimationData::Kind::Rotate, "_startRotate", "_endRotate"}};
    const engine::Json* type = engine::json::IsObject(j) ? engine::json::Member(j, "type") : nullptr;
    std::string name;
    if (!type || !engine::ReadValue(*type, name, ctx)) return ctx.Error("a motion needs a \"type\"");
    for (const Kind& k : kinds) {
        if (name != k.type) continue;
        out._kind = k.kind;
        // Both poses are optional; one that is absent leaves the value already in out.
        for (const char* pose : {k.start, k.end})
            if (const engine::Json* v = engine::json::Member(j, pose)) {
                engine::ReadScope scope(ctx, pose);
                // Comparing pointers is enough here, because pose is copied from k.start or k.end
                // itself.
                if (!engine::ReadValue(*v, pose == k.start ? out._start : out._end, ctx)) return false;
            }
        return engine::TypeRegistry::StructInfo<ScriptableAnimationData>().ReadFields(
            &out, j, ctx, {"type", "_kind", "_start", "_end", k.start, k.end});
    }
    return ctx.Error("unknown motion type \"" + name + "\"");
}

}  // namespace

bool ReadValue(const engine::Json& j, ScriptableAnimationData& out, engine::ReadContext& ctx) {
    if (!engine::json::IsString(j)) {
        if (!engine::json::IsObject(j)) return ctx.Error("expected a motion or the path of a motion file");
        return engine::TypeRegistry::StructInfo<ScriptableAnimationData>().ReadFields(&out, j, ctx);
    }
    std::string path;
    engine::ReadValue(j, path, ctx);
    if (!engine::Resources::Exists(path)) return ctx.Error("no motion \"" + path + "\"");
    auto json = engine::Resources::LoadJson(path);
    if (!json) return ctx.Error("motion \"" + path + "\" cannot be read");
    // The file gets its own context under its own name, and its error line is then handed to the
    // caller's context.
    engine::ReadContext inner(engine::Resources::FileName(path));
    return ReadFile(*json, out, inner) ? true : ctx.Fail(inner.ErrorLine());
}

bool ScriptableAnimationData::FromFile(const engine::Json& j, ScriptableAnimationData& out,
                                       engine::ReadContext& ctx) {
    return ReadFile(j, out, ctx);
}

void ScriptableAnimationData::Enter(engine::Transform& target) const {
    // Clears tweens already running on the target, so they do not compete with the new one.
    if (_rewrite) End(target);
    engine::Ref<engine::Transform> ref = &target;
    // The callback holds a copy of the settings and a checked reference, so it does not rely on
    // this object or the target still existing when the tween ends.
    ScriptableAnimationData self = *this;
    To(target, _kind, _start, _transitionSpeed).SetLink(target.gameObject()).OnComplete([ref, self] {
        if (ref) self.Do(*ref);
    });
}

// The move keeps the default ease; the turn uses its own, as authored.
void ScriptableAnimationData::Do(engine::Transform& target) const {
    engine::Tween t = To(target, _kind, _end, _speed);
    t.SetLink(target.gameObject());
    if (_kind == Kind::Rotate) t.SetEase(_ease);
    if (_loop) {
        // Swings between the two poses without end, so no completion step is attached.
        t.SetLoops(-1, engine::LoopType::Yoyo);
        return;
    }
    engine::Ref<engine::Transform> ref = &target;
    ScriptableAnimationData self = *this;
    t.OnComplete([ref, self] {
        if (ref) self.End(*ref);
    });
}

void ScriptableAnimationData::End(engine::Transform& target) const {
    // Kills by target, not by a stored tween, so it is not limited to tweens begun by this motion.
    engine::Tween::Kill(target);
}

}  // namespace game
