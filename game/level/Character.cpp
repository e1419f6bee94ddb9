#include "game/level/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/CharacterLookAtBase.h"
#include "game/level/CharacterModel.h"
#include "game/level/CharacterMovement.h"
#include "game/level/LevelMaster.h"

// Placeholder bodies until the characters land.
namespace game {

ENGINE_REGISTER_COMPONENT(Character);

engine::GameObject* Character::Object() const {
    return IsAlive() ? &gameObject() : nullptr;
}
float Character::Size() const {
    return 0.5f;
}
engine::Vector3 Character::Center() const {
    return transform().Position();
}
engine::Vector3 Character::LowePosition() const {
    return transform().Position();
}
void Character::Death(bool) {
    _isFailed = true;
}
void Character::MakeCouple(float) {
    _isCoupled = true;
}
void Character::Love(ILoveSubject* partner) {
    _loveSubject = partner;
    _inLove = true;
}
bool Character::IsCanLove(ILoveSubject*, std::function<void()>) {
    return true;
}
void Character::PushOutBounds(engine::Vector3, float) {}
void Character::Push(engine::Vector3, float) {}
void Character::BreakLove() {}
void Character::SetLoveHearts(engine::Transform* hearts) {
    _loveHearts = hearts;
}
void Character::Hit(Arrow&) {}
bool Character::IsWaiting() const {
    return false;
}
bool Character::IsADSCharacter() const {
    return false;
}
engine::GameObject* Character::SexMarker() const {
    return _sexMarker.Get();
}
engine::Rigidbody2D* Character::Rigid() const {
    return _rigid.Get();
}
CharacterMovement* Character::Movement() const {
    return _movement.Get();
}
CharacterModel* Character::Model() const {
    return _model.Get();
}
CharacterLookAtBase* Character::Look() const {
    return _look.Get();
}
ILoveSubject* Character::LoveSubject() const {
    return _loveSubject.Get();
}
engine::CapsuleCollider2D* Character::ColliderSolid() const {
    return _colliderSolid.Get();
}
void Character::SetLevelMaster(LevelMaster* master) {
    _master = master;
}
void Character::HideSexMark() {}
void Character::LookAt(engine::Transform&) {}
engine::Vector3 Character::GetWorldLowerPointDif() const {
    return {};
}
void Character::BrokeHeart() {}
void Character::BreakLoveBothWay() {}
void Character::SetWait(float time) {
    _wait = time;
}
void Character::Freeze() {
    _wait = 999999.f;
}
void Character::Check() {}
void Character::Awake() {}
void Character::Start() {}
void Character::Update() {}
void Character::OnDestroy() {
    OnDestroyEvent.Invoke(this);
}

}  // namespace game
