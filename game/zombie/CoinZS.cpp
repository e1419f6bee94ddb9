/*
 * Makes the coin's collider a trigger on contact with the coin ground, so the coin no longer rests
 * on it.
 */
#include "game/zombie/CoinZS.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/zombie/GroundForCoinsZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CoinZS);

void CoinZS::OnCollisionEnter2D(const engine::Collision2D& c) {
    engine::GameObject* other = c.gameObject();
    if (!other || !other->GetComponent<GroundForCoinsZS>()) return;
    // An assigned _body is preferred; otherwise the collider on this object is used.
    if (auto* body = _body ? _body.Get() : gameObject().GetComponent<engine::Collider2D>())
        body->SetIsTrigger(true);
}

}  // namespace game
