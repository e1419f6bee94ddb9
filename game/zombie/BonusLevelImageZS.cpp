/*
 * Plays one scale sequence on start and then switches its object off, after 0.5 s in, 1 s held,
 * 0.5 s out and 0.5 s empty: 2.5 s in all.
 */
#include "game/zombie/BonusLevelImageZS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BonusLevelImageZS);

void BonusLevelImageZS::Start() {
    engine::Transform& t = transform();
    // Must be read before the scale is zeroed, as later steps return to it: a scale of 2
    // overshoots to 2.4, then settles at 2.
    engine::Vector3 normal = t.LocalScale();
    t.SetLocalScale(engine::Vector3::Zero());
    engine::GameObject* self = &gameObject();
    engine::DOSequence()
        .Append(engine::DOScale(t, normal * 1.2f, 0.4f))
        .Append(engine::DOScale(t, normal, 0.1f))
        .AppendInterval(1.f)
        .Append(engine::DOScale(t, normal * 1.2f, 0.1f))
        .Append(engine::DOScale(t, engine::Vector3::Zero(), 0.4f))
        .AppendInterval(0.5f)
        .AppendCallback([self] { self->SetActive(false); })
        .SetTarget(t)
        .SetLink(gameObject());
}

}  // namespace game
