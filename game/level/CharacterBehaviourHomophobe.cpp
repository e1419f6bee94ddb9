/*
 * Waits for the archer to announce a new couple, walks up to one of the two lovers and, after a
 * short swing, breaks its love and pushes it away. Start subscribes to the archer and to the
 * owner's own love event. OnLoveCouple then sets _target, Update marches while it is set, and
 * Attack clears it and leaves the blow to a delayed call. When the owner itself falls in love,
 * GiveUp ends the subscriptions, destroys this component and throws the sign away.
 */
#include "game/level/CharacterBehaviourHomophobe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/level/Character.h"
#include "game/level/CharacterModelHomophobe.h"
#include "game/level/CharacterMovement.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelObjectSupport.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterBehaviourHomophobe);

namespace {

constexpr float AttackDistance = 2.f;
constexpr float AttackDelay = 0.2f;
constexpr float PushImpulse = 15.f;
constexpr float StareTime = 3.f;

game::Character* AsCharacter(ILoveSubject* s) {
    return s && s->Object() ? s->Object()->GetComponent<game::Character>() : nullptr;
}

}  // namespace

void CharacterBehaviourHomophobe::Start() {
    if (!_character) _character = gameObject().GetComponent<game::Character>();
    _master = LevelMaster::Instance();
    // Without a level master or an archer nothing sets _target, and Update stays idle.
    if (Cupidon* archer = _master ? _master->GetCupidon() : nullptr)
        _subscriptions.push_back(archer->OnLoveCoupleEvent.Subscribe(
            [this](ILoveSubject* s, ILoveSubject* p) { OnLoveCouple(s, p); }));
    if (auto* own = _character.Get()) {
        _subscriptions.push_back(own->OnLoveEvent.Subscribe([this] { GiveUp(); }));
        _model = own->gameObject().GetComponentInChildren<CharacterModelHomophobe>(true);
    }
}

void CharacterBehaviourHomophobe::OnDestroy() {
    // The callbacks capture this, so they must not outlive the component.
    _subscriptions.clear();
}

void CharacterBehaviourHomophobe::OnLoveCouple(ILoveSubject* s, ILoveSubject* p) {
    game::Character* own = _character.Get();
    // A couple made during a march does not change the target; Attack clears _target, and a later
    // couple can then set it.
    if (!own || own->InLove() || s == own || _target) return;
    game::Character* a = AsCharacter(s);
    game::Character* b = AsCharacter(p);
    if (!a || !b) {
        // With one Character in the pair, that one is the target; with none, _target stays null
        // and no sound plays.
        _target = a ? a : b;
    } else {
        engine::Vector3 at = transform().Position();
        float da = engine::Vector3::Distance(at, a->transform().Position());
        float db = engine::Vector3::Distance(at, b->transform().Position());
        // Distances 3 and 5 pick a; on a tie, such as 4 and 4, b is picked.
        _target = da < db ? a : b;
    }
    if (_target) PlayLevelSound("male_prude_active");
}

void CharacterBehaviourHomophobe::Update() {
    game::Character* own = _character.Get();
    game::Character* target = _target.Get();
    if (!own || own->InLove() || !target) return;
    engine::Vector3 to = target->transform().Position();
    engine::Vector3 at = own->transform().Position();
    CharacterMovement* movement = own->Movement();
    if (movement) movement->Move(to.x > at.x ? 1 : -1);
    if (auto* model = _model.Get()) model->ShowWalk();
    // Height counts too: a target 1 across and 3 up is about 3.16 away, so the march goes on.
    if (engine::Vector3::Distance(at, to) >= AttackDistance) return;
    if (movement) movement->Rotate(to);
    Attack(*target);
}

// The blow lands a moment after the swing: by then the lover may have met its partner, died or gone, and
// is then left alone.
void CharacterBehaviourHomophobe::Attack(game::Character& target) {
    if (auto* model = _model.Get()) model->PlayAnimation("Attack");
    PlayLevelSound("male_prude_attack");
    // Cleared before the delay, so Update stops marching and cannot start a second swing at the
    // same target.
    _target = nullptr;
    engine::Ref<game::Character> victim = &target;
    engine::Ref<CharacterBehaviourHomophobe> self = this;
    engine::DODelayedCall(AttackDelay, [self, victim] {
        if (!self) return;
        game::Character* own = self->_character.Get();
        if (!own) return;
        engine::Transform& body = own->transform();
        // This hop comes before the victim is checked, so it plays even when the blow is not
        // struck.
        engine::DOMoveY(body, body.Position().y + 1.f, 0.2f)
            .SetDelay(1.f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(3, engine::LoopType::Yoyo)
            .SetLink(own->gameObject());
        if (auto* model = self->_model.Get()) model->Normal();
        game::Character* v = victim.Get();
        if (!v || v->IsCoupled() || v->IsFailed() || !v->InLove()) return;
        v->BreakLoveBothWay();
        engine::Vector2 dir = (v->transform().Position() - body.Position()).XY();
        float len = dir.Magnitude();
        // The length check avoids dividing by almost zero. An offset of (3, 4) has length 5 and
        // gives an impulse of (9, 12), away from the prude.
        if (auto* rigid = v->Rigid(); rigid && len > 1e-5f)
            rigid->AddForce(dir / len * PushImpulse, engine::ForceMode2D::Impulse);
        v->LookAt(body);
    }).SetLink(gameObject());
}

// Paired by the player, the prude lets its sign fly away spinning and never marches again.
void CharacterBehaviourHomophobe::GiveUp() {
    engine::Transform* poster = _poster ? &_poster->transform() : nullptr;
    // The sign is the first child of the poster's first child; a gap anywhere in that chain leaves
    // it null.
    engine::Transform* holder = poster && poster->ChildCount() > 0 ? poster->GetChild(0) : nullptr;
    engine::Transform* sign = holder && holder->ChildCount() > 0 ? holder->GetChild(0) : nullptr;
    float height = transform().Position().y;
    _subscriptions.clear();
    engine::Destroy(this);
    if (!sign) return;
    sign->SetParent(nullptr);
    engine::DOLocalRotate(*sign, {0.f, 0.f, 360.f}, 0.5f, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetLink(sign->gameObject());
    // Heights are relative to the prude: from 2 the sign rises to 7, then falls to -13.
    engine::DOSequence()
        .Append(engine::DOMoveY(*sign, height + 5.f, 0.5f))
        .Append(engine::DOMoveY(*sign, height - 15.f, 2.f).SetEase(engine::Ease::InSine))
        .SetLink(sign->gameObject());
    // The rise of 0.5 s and the fall of 2 s add up to this delay. Destroying the sign also ends
    // its endless spin, which is linked to it.
    engine::Destroy(&sign->gameObject(), 2.5f);
}

}  // namespace game
