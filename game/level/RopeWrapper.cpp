/*
 * Waits for the level's start event, then pushes every segment of the rope with one shared force.
 */
#include "game/level/RopeWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/level/LevelMaster.h"
#include "game/level/Rope.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RopeWrapper);

void RopeWrapper::Start() {
    if (!_rope) _rope = gameObject().GetComponent<Rope>();
    // Without a level master nothing is subscribed and no push comes. The callback captures this,
    // so OnDestroy has to drop the subscription.
    if (LevelMaster* master = LevelMaster::Instance())
        _onStart = master->OnStartGameEvent.Subscribe([this] { Shove(); });
}

void RopeWrapper::Shove() {
    float x = engine::Random::Range(0, 100) <= 50 ? -1.f : 1.f;
    float y = engine::Random::Range(0, 100) <= 50 ? -1.f : 1.f;
    if (auto* rope = _rope.Get()) rope->PushSegments({x * _pushPower, y * _pushPower, 0.f});
}

}  // namespace game
