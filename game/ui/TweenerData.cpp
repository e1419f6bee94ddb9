/*
 * Reads motions from JSON and plays them on transforms. The "type" string picks an entry of
 * kKinds, whose reader fills the matching struct; Load starts from a path, ReadValue from a path
 * stored in another file's field, and both go through FromJson. A motion is two tweens, the second
 * started when the first completes. In a loop only the second repeats, and `onEnd` is not called.
 */
#include "game/ui/TweenerData.h"

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

template <class T>
std::shared_ptr<const TweenerData> Read(const engine::Json& j, engine::ReadContext& ctx) {
    auto data = std::make_shared<T>();
    if (!engine::TypeRegistry::StructInfo<T>().ReadFields(data.get(), j, ctx, {"type"})) return nullptr;
    return data;
}

using Reader = std::shared_ptr<const TweenerData> (*)(const engine::Json&, engine::ReadContext&);

struct Kind {
    const char* name;
    Reader read;
};

// A new motion type needs an entry here; the name must equal the file's "type" exactly.
constexpr Kind kKinds[] = {{"TweenerDataScaleChange", Read<TweenerDataScaleChange>},
                           {"TweenerDataPositionChange", Read<TweenerDataPositionChange>}};

std::shared_ptr<const TweenerData> FromJson(const engine::Json& j, engine::ReadContext& ctx) {
    const engine::Json* type = engine::json::IsObject(j) ? engine::json::Member(j, "type") : nullptr;
    std::string name;
    if (!type || !engine::json::IsString(*type)) {
        ctx.Error("a motion needs a \"type\"");
        return nullptr;
    }
    engine::ReadValue(*type, name, ctx);
    for (const Kind& kind : kKinds)
        if (name == kind.name) return kind.read(j, ctx);
    ctx.Error("unknown motion type \"" + name + "\"");
    return nullptr;
}

}  // namespace

std::shared_ptr<const TweenerData> TweenerData::FromFile(const engine::Json& j, engine::ReadContext& ctx) {
    return FromJson(j, ctx);
}

std::shared_ptr<const TweenerData> TweenerData::Load(const std::string& path) {
    auto json = engine::Resources::LoadJson(path);
    // No JSON gives null without a log line here, while a file that fails to parse as a motion is
    // logged below.
    if (!json) return nullptr;
    engine::ReadContext ctx(engine::Resources::FileName(path));
    auto data = FromJson(*json, ctx);
    if (!data) engine::Log::Error(ctx.ErrorLine());
    return data;
}

bool ReadValue(const engine::Json& j, std::shared_ptr<const TweenerData>& out, engine::ReadContext& ctx) {
    std::string path;
    if (!engine::ReadValue(j, path, ctx)) return false;
    // An empty path is valid and means no motion, unlike a path that does not exist.
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    if (!engine::Resources::Exists(path)) return ctx.Error("no motion \"" + path + "\"");
    auto json = engine::Resources::LoadJson(path);
    if (!json) return ctx.Error("motion \"" + path + "\" cannot be read");
    // The motion file gets its own context, and its error line is then handed to the outer one, so
    // the failure reaches whoever reads the referring file.
    engine::ReadContext inner(engine::Resources::FileName(path));
    out = FromJson(*json, inner);
    return out ? true : ctx.Fail(inner.ErrorLine());
}

void TweenerDataScaleChange::Do(engine::Transform& tr, std::function<void()> onEnd) const {
    // The scale at the time of the call becomes the resting scale, so call this while the
    // transform is at rest; in the middle of another motion the passing value would be kept.
    engine::Vector3 rest = tr.LocalScale();
    engine::Tween::Kill(tr);
    // `_speed` multiplies the durations, so a larger value is slower: 0.2 s at 2 takes 0.4 s. The
    // delay is not scaled.
    float back = _endDuration * _speed;
    bool loop = _timeType == TweenerTimeType::Loop;
    engine::Ref<engine::Transform> target = &tr;
    // From a rest of 1 with a start scale of 0.8, it goes to 0.8 and back to 1; a loop then swings
    // between the two without end.
    engine::DOScale(tr, rest * _startScale, _startDuration * _speed)
        .SetDelay(_delay)
        .SetUpdate(true)
        .OnComplete([target, rest, back, loop, onEnd = std::move(onEnd)] {
            // The transform may be destroyed while the first tween runs, so the reference is
            // checked before use.
            if (!target) return;
            auto grow = engine::DOScale(*target, rest, back).SetUpdate(true);
            if (loop)
                grow.SetLoops(-1, engine::LoopType::Yoyo);
            else if (onEnd)
                grow.OnComplete(onEnd);
        });
}

void TweenerDataPositionChange::Do(engine::Transform& tr, std::function<void()> onEnd) const {
    engine::Vector3 from = tr.LocalPosition();
    engine::Tween::Kill(tr);
    // Both offsets count from the starting position, not from each other: from x = 10, a start
    // place of 5 and an end place of 0 move it to 15, then back to 10. A loop jumps to 15 again
    // for each pass.
    engine::Vector3 settle = from + _endPlace;
    float back = _endDuration;
    bool loop = _timeType == TweenerTimeType::Loop;
    engine::Ref<engine::Transform> target = &tr;
    engine::DOLocalMove(tr, from + _startPlace, _startDuration)
        .SetUpdate(true)
        .OnComplete([target, settle, back, loop, onEnd = std::move(onEnd)] {
            if (!target) return;
            auto move = engine::DOLocalMove(*target, settle, back).SetUpdate(true);
            if (loop)
                move.SetLoops(-1, engine::LoopType::Restart);
            else if (onEnd)
                move.OnComplete(onEnd);
        });
}

}  // namespace game
