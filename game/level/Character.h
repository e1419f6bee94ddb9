/*
 * Declares the level character as three sides use it: the love logic through ILoveSubject, the
 * arrow through IArrowEdgeColliderReceiver, and the engine through the protected callbacks. Its
 * state is a set of separate flags, not one enum, so several can hold at once; Update and Check
 * decide by _isActive, _isCoupled and _isFailed. Subclasses can adjust falling in love through
 * IsSuite and OnInLove.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/data/Characters.h"
#include "game/level/IArrowEdgeColliderReceiver.h"
#include "game/level/ILoveSubject.h"

namespace engine {
class CapsuleCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class CharacterLookAtBase;
class CharacterModel;
class CharacterMovement;
class LevelMaster;

// A character of a level: struck by an arrow it falls in love, walks or swims to its beloved and becomes a
// couple with it when they meet.
class Character : public engine::Component, public ILoveSubject, public IArrowEdgeColliderReceiver {
public:
    ENGINE_COMPONENT(Character)

    enum class MoveType { Ground = 0, Water = 1 };

    engine::Event<Character*> OnDestroyEvent;
    // Raised after the partner is stored, and also for a love without one.
    engine::Event<> OnLoveEvent;

    // ILoveSubject
    engine::Event<Character*>& OnDeadEvent() override { return _onDeadEvent; }
    engine::GameObject* Object() const override;
    // Falls back to 0.5 when there is no solid collider.
    float Size() const override;
    // The middle of the solid collider in world space, or the object's position without one.
    engine::Vector3 Center() const override;
    engine::Vector3 LowePosition() const override;
    bool IsActive() const override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    bool IsCoupled() const override { return _isCoupled; }
    // Sets the flag alone; MakeCouple also freezes the body and schedules the destruction.
    void SetIsCoupled(bool value) override { _isCoupled = value; }
    bool InLove() const override { return _inLove; }
    void SetInLove(bool value) override { _inLove = value; }
    bool NotLoveAble() const override { return _notLoveAble; }
    void SetNotLoveAble(bool value) override { _notLoveAble = value; }
    void Death(bool instant) override;
    void MakeCouple(float time) override;
    // partner may be null: the character then falls in love with no one to go to. For an ad
    // character the love starts later, from a callback, if at all.
    void Love(ILoveSubject* partner) override;
    // Can open a window as a side effect, so it is more than a query.
    bool IsCanLove(ILoveSubject* partner, std::function<void()> onCan) override;
    void PushOutBounds(engine::Vector3 push, float rotate) override;
    void Push(engine::Vector3 push, float rotate) override;
    void BreakLove() override;
    void SetLoveHearts(engine::Transform* hearts) override;

    // IArrowEdgeColliderReceiver
    void Hit(Arrow& arrow) override;

    bool IsFailed() const { return _isFailed; }
    data::CharacterType Type() const { return _type; }
    data::SexType Sex() const { return _sex; }
    MoveType GetMoveType() const { return _moveType; }
    bool IsWaiting() const;
    bool IsADSCharacter() const;
    engine::GameObject* SexMarker() const;
    engine::Rigidbody2D* Rigid() const;
    CharacterMovement* Movement() const;
    CharacterModel* Model() const;
    CharacterLookAtBase* Look() const;
    // Null without a partner, and also after the partner's object has gone.
    ILoveSubject* LoveSubject() const;
    engine::CapsuleCollider2D* ColliderSolid() const;

    // Call it before Start to have the bubbles and helmets follow this master; Start takes the
    // global one when none is set.
    void SetLevelMaster(LevelMaster* master);
    void HideSexMark();
    // Does nothing while the character is in love.
    void LookAt(engine::Transform& target);
    // The offset from the lower point to the position: add it to a ground point to get where the
    // character must be placed to stand there.
    engine::Vector3 GetWorldLowerPointDif() const;
    void BrokeHeart();
    void BreakLoveBothWay();
    // time is a moment on the game clock, since IsWaiting compares it with GameTime; it is not a
    // duration.
    void SetWait(float time);
    void Freeze();
    // Kills the character once it is below height -15, unless it is coupled or has already failed.
    void Check();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_hitSounds", &Character::_hitSounds)
            .Field("_moveType", &Character::_moveType)
            .Field("_movement", &Character::_movement)
            .Field("_lowerPoint", &Character::_lowerPoint)
            .Field("_model", &Character::_model)
            .Field("_rigid", &Character::_rigid)
            .Field("_type", &Character::_type)
            .Field("_sex", &Character::_sex)
            .Field("_steps", &Character::_steps)
            .Field("_bubblesEffect", &Character::_bubblesEffect)
            .Field("_waterHelmet", &Character::_waterHelmet)
            .Field("_spaceHelmet", &Character::_spaceHelmet)
            .Field("_sexMarker", &Character::_sexMarker)
            .Field("_look", &Character::_look)
            .Field("_colliderSolid", &Character::_colliderSolid)
            .Field("_isADSCharacter", &Character::_isADSCharacter);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Called after OnLoveEvent and before the character turns to its partner.
    virtual void OnInLove() {}
    // Returning false makes Love do nothing and IsCanLove refuse.
    virtual bool IsSuite() const { return true; }

private:
    // The ad character's step before falling in love: false while its rewarded ad is still to come.
    bool PassAdGate(ILoveSubject* partner);
    // Makes no checks of its own; Love and the ad callback make them first.
    void FallInLove(ILoveSubject* partner);
    // Forgets the partner and shows the normal picture.
    void ClearLove();
    void ShowSteps(bool show);
    void TellArcherBrokeLove();
    // A partner that vanished without a couple (taken by someone else) frees this character again.
    void ForgetVanishedPartner();
    // Relies on the reference reading as null once the partner's object is gone, while the flag
    // stays set.
    bool PartnerVanished() const { return _hasLoveSubject && !_loveSubject; }

    engine::Event<Character*> _onDeadEvent;
    engine::Ref<engine::GameObject> _object;
    std::vector<std::string> _hitSounds;
    MoveType _moveType = MoveType::Ground;
    engine::Ref<CharacterMovement> _movement;
    engine::Ref<engine::Transform> _lowerPoint;
    engine::Ref<CharacterModel> _model;
    engine::Ref<ILoveSubject> _loveSubject;
    bool _hasLoveSubject = false;  // a partner was set (its object may since have gone)
    engine::Ref<engine::Rigidbody2D> _rigid;
    data::CharacterType _type = data::CharacterType::Eur;
    data::SexType _sex = data::SexType::Male;
    engine::Ref<engine::GameObject> _steps;
    engine::Ref<engine::GameObject> _bubblesEffect;
    engine::Ref<engine::GameObject> _waterHelmet;
    engine::Ref<engine::GameObject> _spaceHelmet;
    engine::Ref<engine::GameObject> _sexMarker;
    engine::Ref<CharacterLookAtBase> _look;
    engine::Ref<engine::CapsuleCollider2D> _colliderSolid;
    bool _isCoupled = false;
    bool _inLove = false;
    bool _notLoveAble = false;
    bool _isActive = false;
    bool _isFailed = false;
    engine::Ref<LevelMaster> _master;
    // The game time after which a pair in reach may couple.
    float _distanceMakeCoupleTimer = 0.1f;
    // Destroyed by BreakLove and when a partner vanishes, but left alone by BrokeHeart.
    engine::Ref<engine::Transform> _loveHearts;
    bool _isADSCharacter = false;
    float _wait = 0.f;
};

}  // namespace game

// Content may write these by name (numbers still read).
ENGINE_ENUM_NAMES(game::Character::MoveType, "Ground", "Water");
