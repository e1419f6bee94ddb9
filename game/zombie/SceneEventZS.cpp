/*
 * Runs the operations listed in scene data by offering each one to the callable components of its
 * target, and reads and copies the event as that plain list.
 */
#include "game/zombie/SceneEventZS.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace game {

void SceneEventZS::Invoke() const {
    // A copy: a call may load another scene or destroy the event's owner.
    std::vector<Call> calls_ = calls;
    for (const Call& c : calls_) {
        engine::GameObject* target = c.target.Get();
        // A target that is gone or unset is passed over without a log entry.
        if (!target) continue;
        bool known = false;
        // The |= does not short-circuit, so several components on one object can all act on the
        // same operation.
        for (engine::Component* component : target->GetComponents<engine::Component>())
            if (auto* callable = dynamic_cast<ICallableZS*>(component)) known |= callable->Call(c.call);
        if (!known)
            engine::Log::Error("zombie mode: \"" + target->Name + "\" has no operation \"" + c.call + "\"");
    }
}

bool ReadValue(const engine::Json& j, SceneEventZS& out, engine::ReadContext& ctx) {
    return engine::ReadValue(j, out.calls, ctx);
}

void CopyValue(const SceneEventZS& from, SceneEventZS& to, const engine::CloneMap& map) {
    engine::CopyValue(from.calls, to.calls, map);
}

}  // namespace game
