#include "game/level/RagDoll.h"

#include "engine/physics/Rigidbody2D.h"

// Placeholder bodies until the rag dolls land.
namespace game {

ENGINE_REGISTER_COMPONENT(RagDoll);

bool RagDoll::Hit(engine::Vector3, engine::Vector3, engine::GameObject& hit, Arrow*,
                  engine::GameObject** hitObject) {
    if (hitObject) *hitObject = &hit;
    return false;
}
engine::GameObject* RagDoll::Push(engine::Vector3, engine::Vector3, engine::GameObject& hit, Arrow*) {
    return &hit;
}
void RagDoll::Free() {
    IsActive = false;
}
void RagDoll::TearIntoPieces() {}
void RagDoll::SetEnable(bool a) {
    IsActive = a;
}
void RagDoll::Awake() {
    IsActive = true;
}
void RagDoll::FixedUpdate() {}

}  // namespace game
