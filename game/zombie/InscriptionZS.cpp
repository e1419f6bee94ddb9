/*
 * Shows one random picture, lifts it 3 units while it pops in and out, then destroys the object.
 * IsHaedShot, the position and the scale must be set before Start, which reads them once.
 */
#include "game/zombie/InscriptionZS.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_COMPONENT(InscriptionZS);

void InscriptionZS::Start() {
    const auto& pictures = IsHaedShot ? _haedShotInscriptions : _inscriptions;
    // Both lists are hidden first, so whatever the scene left active, at most the picked picture
    // shows.
    for (const auto* list : {&_inscriptions, &_haedShotInscriptions})
        for (const auto& picture : *list)
            if (picture) picture->SetActive(false);
    if (!pictures.empty())
        if (auto& picture = pictures[size_t(engine::Random::Range(0, int(pictures.size())))])
            picture->SetActive(true);

    engine::Transform& t = transform();
    engine::Vector3 normal = t.LocalScale();
    t.SetLocalScale(engine::Vector3::Zero());
    engine::DOMoveY(t, t.Position().y + 3.f, 2.f).SetTarget(t);
    // The steps take 0.3 + 1.7 + 0.1 + 0.2 = 2.3 seconds, well before the object is destroyed at
    // 6.
    engine::DOSequence()
        .Append(engine::DOScale(t, normal * 1.1f, 0.3f))
        .AppendInterval(1.7f)
        .Append(engine::DOScale(t, normal, 0.1f))
        .Append(engine::DOScale(t, engine::Vector3::Zero(), 0.2f))
        .SetTarget(t);
    engine::Destroy(&gameObject(), 6.f);
}

}  // namespace game
