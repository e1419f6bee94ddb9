/*
 * Carries a character from falling in love to a couple, a broken heart or death. Love tests
 * whether it may fall in love, sends ad characters through PassAdGate, and otherwise ends in
 * FallInLove, which stores the partner. Update then measures the distance each frame and asks
 * LevelMaster to pair the two once they have stayed close. _loveSubject and _hasLoveSubject
 * together tell a missing partner from one whose object has gone, so they must be set and cleared
 * together. Endings without a couple do this through ClearLove.
 */
#include "game/level/Character.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Network.h"
#include "game/core/GameMaster.h"
#include "game/level/CharacterLookAtBase.h"
#include "game/level/CharacterModel.h"
#include "game/level/CharacterMovement.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"
#include "game/services/AudioManager.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowNoInternet.h"
#include "game/ui/WindowWaitAds.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Character);

namespace {

constexpr float DeathHeight = -15.f;
constexpr float CoupleDelay = 0.1f;
constexpr float LookTime = 3.f;
constexpr const char* AdsPlacement = "love_ads_character";

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void Character::Awake() {
    _object = &gameObject();
    ShowSteps(false);
    _isActive = true;
    // A collider set in content wins; otherwise the first capsule that is not a trigger is taken.
    if (!_colliderSolid)
        for (auto* capsule : gameObject().GetComponentsInChildren<engine::CapsuleCollider2D>(true))
            if (!capsule->IsTrigger()) {
                _colliderSolid = capsule;
                break;
            }
    if (!_colliderSolid) engine::Log::Error("Cant find collider for " + gameObject().Name);
}

void Character::Start() {
    if (!_master) _master = LevelMaster::Instance();
    if (!_master) return;
    SetActive(_bubblesEffect, _master->ShowBubbles);
    SetActive(_waterHelmet, _master->ShowWaterHelmets);
    SetActive(_spaceHelmet, _master->ShowSpaceHelmets);
}

void Character::Update() {
    // Runs before the activity test, so a fall out of the level kills an inactive character as
    // well.
    Check();
    if (!_isActive || _isCoupled) return;
    ForgetVanishedPartner();
    ILoveSubject* partner = _loveSubject.Get();
    if (!partner || !partner->Object()) return;
    float distance = (Center() - partner->Center()).Magnitude();
    // Half of each size plus a gap of 1: two sizes of 0.5 meet within 0.25 + 1 + 0.25 = 1.5.
    float reach = Size() * 0.5f + 1.f + partner->Size() * 0.5f;
    float now = engine::Time::GameTime();
    if (distance > reach) {
        // Moved forward while the two are apart, so they must stay in reach for longer than
        // CoupleDelay: last apart at 10.0, they can pair after 10.1.
        _distanceMakeCoupleTimer = now + CoupleDelay;
        return;
    }
    if (_distanceMakeCoupleTimer >= now) return;
    LevelMaster* master = _master ? _master.Get() : LevelMaster::Instance();
    if (!master || master->MakeCouple(this, partner)) return;
    // Refused (a dummy never pairs): the level may now be past winning.
    BrokeHeart();
    master->Check();
}

void Character::OnDestroy() {
    // Cleared before the event, so listeners already get null from Object.
    _object = nullptr;
    OnDestroyEvent.Invoke(this);
}

engine::GameObject* Character::Object() const {
    return _object.Get();
}

float Character::Size() const {
    if (!_colliderSolid) return 0.5f;
    return _colliderSolid->Size().x * 0.5f * transform().LossyScale().Magnitude();
}

engine::Vector3 Character::Center() const {
    if (!_colliderSolid) return transform().Position();
    engine::Vector2 offset = _colliderSolid->Offset();
    return _colliderSolid->transform().TransformPoint({offset.x, offset.y, 0.f});
}

engine::Vector3 Character::LowePosition() const {
    return _lowerPoint ? _lowerPoint->Position() : transform().Position();
}

void Character::Check() {
    // _isFailed keeps the same fall from being reported as a new death on every frame.
    if (!_isCoupled && !_isFailed && transform().Position().y < DeathHeight) Death(false);
}

bool Character::IsCanLove(ILoveSubject*, std::function<void()> onCan) {
    if (!IsSuite()) return false;
    // After a partner vanishes, a new love is refused until Update has forgotten the old one.
    if (_loveSubject.Get() == this || PartnerVanished()) return false;
    if (!IsADSCharacter()) return true;
    if (!engine::Network::Get().IsReachable()) {
        WindowManager::Instance()->Show<WindowNoInternet>();
        return false;
    }
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (ads && ads->IsCanShowReward()) return true;
    // onCan is not called here, only handed to the waiting window; a caller that gets true has to
    // go on by itself.
    if (auto* window = WindowManager::Instance()->Show<WindowWaitAds>()) window->InitReward(std::move(onCan));
    return false;
}

void Character::Love(ILoveSubject* partner) {
    if (!IsSuite()) return;
    if (_loveSubject.Get() == this || PartnerVanished()) return;
    if (IsADSCharacter() && !PassAdGate(partner)) return;
    FallInLove(partner);
}

bool Character::PassAdGate(ILoveSubject* partner) {
    engine::Ref<Character> self = this;
    engine::Ref<ILoveSubject> wanted = partner;
    // Remembered apart from the reference, which also turns null when the partner vanishes. The
    // callbacks go on only if there was no partner to begin with or it still exists.
    bool alone = partner == nullptr;
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads || !ads->IsCanShowReward()) {
        if (auto* window = WindowManager::Instance()->Show<WindowWaitAds>())
            window->InitReward([self, wanted, alone] {
                // Goes back through Love, so the ad itself still has to be passed.
                if (self && (alone || wanted)) self->Love(wanted.Get());
            });
        return false;
    }
    ads->ShowReward(AdsPlacement, [self, wanted, alone](bool rewarded) {
        if (!rewarded || !self || (!alone && !wanted)) return;
        // Cleared once the reward is earned, so a later love needs no ad.
        self->_isADSCharacter = false;
        self->FallInLove(wanted.Get());
    });
    // False even though the ad was requested, because the callback finishes the job. True would
    // make Love go on without waiting for the reward.
    return false;
}

void Character::FallInLove(ILoveSubject* partner) {
    HideSexMark();
    _loveSubject = partner;
    _hasLoveSubject = partner != nullptr;
    if (_model) _model->Love();
    _inLove = true;
    OnLoveEvent.Invoke();
    OnInLove();
    // A love without a partner ends here: no turning, no moving picture and no steps.
    if (!partner) return;
    if (_movement && partner->Object()) _movement->Rotate(partner->Object()->transform().Position());
    if (_model) _model->Move(true);
    ShowSteps(true);
}

void Character::MakeCouple(float time) {
    // Switches off Check and the meeting test in Update while the object waits to be destroyed.
    _isCoupled = true;
    if (_rigid) {
        _rigid->SetBodyType(engine::RigidbodyType2D::Static);
        _rigid->SetSimulated(false);
    }
    engine::Destroy(&gameObject(), time);
    if (_movement) _movement->Stop();
}

void Character::BreakLove() {
    // Told first, while LoveSubject still returns the partner.
    TellArcherBrokeLove();
    if (_movement) _movement->Stop();
    if (_loveHearts) engine::Destroy(&_loveHearts->gameObject());
    ClearLove();
    ShowSteps(false);
}

void Character::BreakLoveBothWay() {
    // Kept in a local because BreakLove clears _loveSubject.
    ILoveSubject* partner = _loveSubject.Get();
    BreakLove();
    if (partner) partner->BreakLove();
    if (_loveHearts) engine::Destroy(&_loveHearts->gameObject());
    ClearLove();
}

void Character::BrokeHeart() {
    TellArcherBrokeLove();
    if (_movement) _movement->Stop();
    ClearLove();
    ShowSteps(false);
}

void Character::Death(bool) {
    // The partner is told first, because the BreakLove below forgets it. For a Character partner
    // that call does not come back here, so the two cannot loop.
    if (ILoveSubject* partner = _loveSubject.Get()) partner->BreakLove();
    BreakLove();
    for (auto* joint : gameObject().GetComponentsInChildren<engine::Joint2D>(true))
        engine::Destroy(joint);
    // With the constraints gone, the body is free to tumble.
    if (_rigid) _rigid->SetConstraints(engine::RigidbodyConstraints2D::None);
    _isActive = false;
    if (_model) _model->Death();
    _isFailed = true;
    // Raised last, so listeners already see the failed and inactive state.
    _onDeadEvent.Invoke(this);
}

void Character::Hit(Arrow&) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->PlayOneShot("ArrowHitOnCharacter");
    if (!_hitSounds.empty())
        audio->PlayOneShot(_hitSounds[size_t(engine::Random::Range(0, int(_hitSounds.size())))]);
}

void Character::Push(engine::Vector3 push, float rotate) {
    if (!_rigid) return;
    _rigid->AddForce({push.x, push.y});
    _rigid->AddTorque(rotate);
}

void Character::PushOutBounds(engine::Vector3 push, float rotate) {
    // Covers the colliders on this object only, not those on its children.
    for (auto* collider : gameObject().GetComponents<engine::Collider2D>())
        collider->SetEnabled(false);
    Push(push, rotate);
}

void Character::SetLoveHearts(engine::Transform* hearts) {
    _loveHearts = hearts;
}

void Character::LookAt(engine::Transform& target) {
    if (!_inLove && _look) _look->LookAt(target, LookTime);
}

void Character::HideSexMark() {
    SetActive(_sexMarker, false);
}

engine::Vector3 Character::GetWorldLowerPointDif() const {
    return transform().Position() - LowePosition();
}

void Character::SetWait(float time) {
    _wait = time;
}

void Character::Freeze() {
    // A moment so far ahead that the wait does not run out in play.
    _wait = 999999.f;
}

bool Character::IsWaiting() const {
    return engine::Time::GameTime() < _wait;
}

bool Character::IsADSCharacter() const {
    return _sex == data::SexType::Hermaphrodite && _isADSCharacter;
}

void Character::SetLevelMaster(LevelMaster* master) {
    _master = master;
}

void Character::ClearLove() {
    _loveSubject = nullptr;
    _hasLoveSubject = false;
    _inLove = false;
    if (_model) _model->Normal();
}

void Character::ShowSteps(bool show) {
    SetActive(_steps, show);
}

void Character::TellArcherBrokeLove() {
    LevelMaster* master = _master ? _master.Get() : LevelMaster::Instance();
    if (Cupidon* archer = master ? master->GetCupidon() : nullptr) archer->OnBrokeLove(*this);
}

void Character::ForgetVanishedPartner() {
    if (!PartnerVanished()) return;
    // Cleans up as BreakLove does, but without telling the archer.
    if (_movement) _movement->Stop();
    if (_loveHearts) engine::Destroy(&_loveHearts->gameObject());
    ClearLove();
    ShowSteps(false);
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

}  // namespace game
