#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace game {

// A motion a model part plays: it glides to its start pose, then moves (or turns) to its end pose, once or
// back and forth for ever. Authored inline with the animation that plays it, or shared as a data file under
// "Data/Motion/" ({"type": "ScriptableAnimationMove", "_startMove": ..., "_endMove": ...} or
// "ScriptableAnimationRotate" with "_startRotate" and "_endRotate"), named by its path.
struct ScriptableAnimationData {
    enum class Kind { Move = 0, Rotate = 1 };

    Kind _kind = Kind::Move;
    float _speedMultiplier = 1.f;
    bool _loop = false;
    float _transitionSpeed = 0.f;
    std::string _ease = "OutQuad";
    float _speed = 1.f;
    engine::Vector3 _start;
    engine::Vector3 _end;
    bool _rewrite = true;

    float Speed() const { return _speedMultiplier; }
    void Enter(engine::Transform& target) const;
    void Do(engine::Transform& target) const;
    void End(engine::Transform& target) const;
    // Reads the document of a motion file ({"type": "ScriptableAnimationMove", ...}).
    static bool FromFile(const engine::Json& j, ScriptableAnimationData& out, engine::ReadContext& ctx);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_kind", &ScriptableAnimationData::_kind)
            .Field("_speedMultiplier", &ScriptableAnimationData::_speedMultiplier)
            .Field("_loop", &ScriptableAnimationData::_loop)
            .Field("_transitionSpeed", &ScriptableAnimationData::_transitionSpeed)
            .Field("_ease", &ScriptableAnimationData::_ease)
            .Field("_speed", &ScriptableAnimationData::_speed)
            .Field("_start", &ScriptableAnimationData::_start)
            .Field("_end", &ScriptableAnimationData::_end)
            .Field("_rewrite", &ScriptableAnimationData::_rewrite);
    }
};

// An inline motion, or the path of a motion file.
bool ReadValue(const engine::Json& j, ScriptableAnimationData& out, engine::ReadContext& ctx);

}  // namespace game

ENGINE_ENUM_NAMES(game::ScriptableAnimationData::Kind, "Move", "Rotate");
