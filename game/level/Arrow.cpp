#include "game/level/Arrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Placeholder bodies until the arrow lands.
namespace game {

ENGINE_REGISTER_COMPONENT(Arrow);

void Arrow::Push(engine::Vector3) {}
void Arrow::Rotate(engine::Vector3) {}
void Arrow::Stuck(engine::Transform&) {}
void Arrow::Bounce(engine::Vector2) {}
void Arrow::BounceNoSaveVelocity(engine::Vector2) {}
void Arrow::OnTrigger(engine::Collider2D&) {}
void Arrow::OnCollision(const engine::Collision2D&) {}
engine::Rigidbody2D* Arrow::Rigid() const {
    return _rigid.Get();
}
engine::Transform* Arrow::CatchTransform() const {
    return _catchTransform.Get();
}
void Arrow::Awake() {}
void Arrow::Update() {}
void Arrow::FixedUpdate() {}
void Arrow::LateUpdate() {}
void Arrow::OnDestroy() {}

}  // namespace game
