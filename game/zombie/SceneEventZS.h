#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/GameObject.h"

namespace game {

// A mode component that scene data may call by an operation's name ("StartSpawn").
class ICallableZS {
public:
    virtual ~ICallableZS() = default;
    // True when this component knows the operation (and has run it).
    virtual bool Call(const std::string& operation) = 0;
};

// A scene event of the zombie mode: which operations on which objects it runs, written in the scene, e.g.
// "TimesUped": [{"target": "Spawner", "call": "StopSpawn"}].
struct SceneEventZS {
    struct Call {
        engine::Ref<engine::GameObject> target;
        std::string call;

        template <class B>
        static void Reflect(B& b) {
            b.Field("target", &Call::target).Field("call", &Call::call);
        }
    };
    std::vector<Call> calls;

    // Runs every call in order; a call that no component of its target knows is logged and skipped.
    void Invoke() const;
};

// The event reads as the bare list of its calls.
bool ReadValue(const engine::Json& j, SceneEventZS& out, engine::ReadContext& ctx);
void CopyValue(const SceneEventZS& from, SceneEventZS& to, const engine::CloneMap& map);

}  // namespace game
