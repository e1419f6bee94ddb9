/*
 * Answers the archer's strikes on other characters with a timed trick run as a coroutine. OnStrike
 * starts Magic, which hides the devil, breaks the victim's love, shows the devil at a devil point
 * for a short window and then takes it home. Magic keeps the home position and the body's
 * constraints in fields, so that StopMagic can undo a run cut short by another strike or by the
 * devil falling in love. IsBusy tells whether such a run is under way.
 */
#include "game/level/CharacterDevil.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/CharacterDevilPoint.h"
#include "game/level/CharacterModelDevil.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterDevil);

namespace {
constexpr float VanishTime = 0.5f;
constexpr float AppearTime = 0.2f;
constexpr float PairWindow = 1.5f;
}  // namespace

void CharacterDevil::Start() {
    Character::Start();
    _evilModel = dynamic_cast<CharacterModelDevil*>(Model());
    // Points already listed are kept; the scene is searched only when the list is empty.
    if (_devilPoint.empty())
        for (auto* p : engine::FindObjectsOfType<CharacterDevilPoint>())
            _devilPoint.emplace_back(p);
    LevelMaster* master = LevelMaster::Instance();
    if (Cupidon* archer = master ? master->GetCupidon() : nullptr)
        _onStrike = archer->OnLoveEvent.Subscribe([this](ILoveSubject* a) { OnStrike(a); });
}

void CharacterDevil::OnDestroy() {
    _onStrike.Reset();
    Character::OnDestroy();
}

CharacterDevilPoint* CharacterDevil::GetClosesPoint(engine::Vector3 point) const {
    CharacterDevilPoint* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : _devilPoint) {
        CharacterDevilPoint* p = ref.Get();
        if (!p) continue;
        float d = engine::Vector3::Distance(p->transform().Position(), point);
        // The strict comparison keeps the earlier point on a tie.
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

void CharacterDevil::OnStrike(ILoveSubject* a) {
    if (InLove() || a == this) return;
    Character* victim = a && a->Object() ? a->Object()->GetComponent<Character>() : nullptr;
    if (!victim) return;
    // The running trick must be undone first, or Magic would save the devil point as home and the
    // frozen constraints as the normal ones.
    if (IsBusy) StopMagic();
    HideSexMark();
    _magic = StartRoutine(Magic(victim));
}

void CharacterDevil::OnInLove() {
    if (IsBusy) StopMagic();
}

void CharacterDevil::RestartParticle() {
    if (auto* fx = _teleportParticle.Get()) {
        fx->SetActive(true);
        if (auto* ps = fx->GetComponent<engine::ParticleSystem>()) {
            // Stopped first, so an effect still playing starts over.
            ps->Stop(true);
            ps->Play();
        }
    }
}

void CharacterDevil::SetSolid(bool on) {
    if (auto* solid = ColliderSolid()) solid->SetEnabled(on);
}

void CharacterDevil::ShowModel(bool shown) {
    if (CharacterModel* model = Model()) model->Show(shown);
}

void CharacterDevil::NormalModel() {
    if (CharacterModel* model = Model()) model->Normal();
}

engine::Routine CharacterDevil::Magic(Character* target) {
    // The victim may be gone after a wait, so the raw pointer is used only before the first one.
    engine::Ref<Character> victim = target;
    IsBusy = true;
    SetNotLoveAble(true);
    _jumpPlace = transform().Position();
    engine::Rigidbody2D* body = Rigid();
    _const = body ? body->Constraints() : 0;
    _target = target;
    ShowModel(false);
    if (body) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    SetSolid(false);
    RestartParticle();
    target->BreakLoveBothWay();
    if (auto* rigid = target->Rigid()) rigid->SetVelocity({});
    co_await engine::Wait(VanishTime);

    ShowModel(true);
    // With the victim gone, the devil skips the visit and the window and goes on to the return.
    if (victim) {
        CharacterDevilPoint* point = GetClosesPoint(victim->transform().Position());
        // Without any point it reappears where it stood.
        if (point) transform().SetPosition(point->transform().Position());
        if (auto* evil = _evilModel.Get()) evil->Evil();
        co_await engine::Wait(AppearTime);
        // Opens the window in which the devil can be paired. A full run takes 0.5 + 0.2 + 1.5 +
        // 0.5 = 2.7 s.
        SetNotLoveAble(false);
        co_await engine::Wait(PairWindow);
    }

    NormalModel();
    SetNotLoveAble(true);
    ShowModel(false);
    co_await engine::Wait(VanishTime);

    _target = nullptr;
    IsBusy = false;
    RestartParticle();
    ShowModel(true);
    if (body) body->SetConstraints(_const);
    SetSolid(true);
    transform().SetPosition(_jumpPlace);
    SetNotLoveAble(false);
}

// A devil paired during its window keeps its place next to the victim and walks to its partner from there.
void CharacterDevil::StopMagic() {
    // Stopped before anything is restored, so no later step of the routine can undo the clean-up.
    StopRoutine(_magic);
    // _const belongs to a current run only while IsBusy is set.
    if (IsBusy) {
        if (auto* body = Rigid()) body->SetConstraints(_const);
        SetNotLoveAble(false);
        SetSolid(true);
    }
    ShowModel(true);
    if (!InLove()) {
        NormalModel();
        transform().SetPosition(_jumpPlace);
    }
    _target = nullptr;
    IsBusy = false;
}

}  // namespace game
