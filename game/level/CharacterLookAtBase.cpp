/*
 * Holds the shared part of watching: derived classes store a target and supply Eyes, BeginLook
 * shows those eyes and arms a timer for Stop, and Update keeps turning them towards Target.
 */
#include "game/level/CharacterLookAtBase.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterLookAtBase);

engine::Vector3 CharacterLookAtBase::Target() const {
    return _lookAt ? _lookAt->Position() : _lookAtPlace;
}

void CharacterLookAtBase::BeginLook(float time, bool scaleUp) {
    for (engine::Transform* eye : Eyes()) {
        eye->gameObject().SetActive(true);
        // Ends an unfinished pulse, which would otherwise fight the new one over the scale.
        engine::Tween::Kill(*eye);
        if (!scaleUp) continue;
        eye->SetLocalScale({1.f, 1.f, 1.f});
        engine::DOScale(*eye, 1.3f, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
    }
    // An earlier look's timer would end this one too soon.
    CancelInvoke("Stop");
    Invoke("Stop", time, [this] { Stop(); });
}

void CharacterLookAtBase::ShowEyes(bool shown) const {
    for (engine::Transform* eye : Eyes())
        eye->gameObject().SetActive(shown);
}

void CharacterLookAtBase::TurnEyes() const {
    engine::Vector3 target = Target();
    // The zero vector means no target.
    if (target == engine::Vector3{}) return;
    for (engine::Transform* eye : Eyes()) {
        engine::Vector3 to = target - eye->Position();
        // A target straight above gives 90 degrees and a final turn of 0; one to the right gives 0
        // and ends at -90.
        float degrees = std::atan2(to.y, to.x) * 180.f / std::numbers::pi_v<float>;
        eye->SetRotation(engine::Quaternion::Euler(0.f, 0.f, degrees - 90.f));
    }
}

}  // namespace game
