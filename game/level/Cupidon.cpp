#include "game/level/Cupidon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include "game/level/Bow.h"
#include "game/level/CheckingCharactersJamming.h"
#include "game/level/CupidonBase.h"
#include "game/level/ILoveSubject.h"
#include "game/level/LevelMaster.h"

// Placeholder bodies until the archer lands.
namespace game {

ENGINE_REGISTER_COMPONENT(Cupidon);

Bow* Cupidon::GetBow() const {
    return _bow.Get();
}
ILoveSubject* Cupidon::Hit() const {
    return _hit.Get();
}
void Cupidon::SetHit(ILoveSubject* subject) {
    _hit = subject;
}
void Cupidon::Disable(bool a) {
    _isDisable = a;
}
void Cupidon::DisableAim() {}
void Cupidon::OnBrokeLove(Character&) {
    _hit = nullptr;
}
void Cupidon::OnHitTrigger(engine::Collider2D&) {}
void Cupidon::RotateTo(engine::Vector3) {}
void Cupidon::RotateToInDepend(engine::Vector3) {}
void Cupidon::Awake() {}
void Cupidon::Start() {}
void Cupidon::Update() {}

}  // namespace game
