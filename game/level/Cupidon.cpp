/*
 * Turns the player's drag into a shot and the arrow's hits into couples. Update reads the pointer,
 * turns the archer, draws the bow and releases it; the bow then reports what its arrow enters to
 * OnHitTrigger. The first subject struck waits in _hit, and the next one is paired with it by
 * FinishStrike, which raises the love events and frees the place. Aiming needs play started, the
 * archer not disabled and _clicked set; a shot clears _clicked, and Click arms it again.
 */
#include "game/level/Cupidon.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameMaster.h"
#include "game/core/Levels.h"
#include "game/core/data/Settings.h"
#include "game/level/Bow.h"
#include "game/level/CameraController.h"
#include "game/level/Character.h"
#include "game/level/CheckingCharactersJamming.h"
#include "game/level/CupidonBase.h"
#include "game/level/ILoveSubject.h"
#include "game/level/LevelMaster.h"
#include "game/services/AudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Cupidon);

namespace {

constexpr float EffectSeconds = 2.f;

// An effect that is not set gives null, so callers test the result before using it.
engine::GameObject* Spawn(const std::shared_ptr<const engine::Template>& effect, engine::Vector3 at,
                          engine::Transform* parent = nullptr) {
    return effect ? engine::Instantiate(effect, at, engine::Quaternion::Identity(), parent) : nullptr;
}

}  // namespace

Bow* Cupidon::GetBow() const {
    return _bow.Get();
}

ILoveSubject* Cupidon::Hit() const {
    return _hit.Get();
}

void Cupidon::SetHit(ILoveSubject* subject) {
    _hit = subject;
}

void Cupidon::Awake() {
    _checkingCharactersJamming = engine::FindObjectOfType<CheckingCharactersJamming>();
}

void Cupidon::Start() {
    _master = LevelMaster::Instance();
    if (auto* master = _master.Get()) {
        _subscriptions.push_back(master->OnAwakeGameEvent.Subscribe([this] { OnGameAwake(); }));
        _subscriptions.push_back(master->OnStartGameEvent.Subscribe([this] { _playStarted = true; }));
    } else {
        // Without a level master no start event will come, so aiming is allowed at once.
        _playStarted = true;
    }
    if (auto* bow = _bow.Get()) {
        _subscriptions.push_back(
            bow->OnHitTriggerEvent.Subscribe([this](engine::Collider2D& col) { OnHitTrigger(col); }));
        bow->Load();
    }
    KeepHandsOnString();
    auto* db = GameMaster::Instance()->Data();
    _settings = db ? db->LoadData<data::Settings>() : nullptr;
    // The archer begins the level facing a randomly chosen character.
    if (_master && _rotateCloses && !_master->Characters().empty()) {
        const auto& characters = _master->Characters();
        if (auto* target = characters[size_t(engine::Random::Range(0, int(characters.size())))].Get())
            RotateToInDepend(target->transform().Position());
    }
    if (auto* base = _base.Get()) {
        base->UpdateBow();
        base->UpdateSkin();
    }
    // Armed, but a touch carried over from the last scene does not become a drag: the next press starts one.
    _clicked = true;
}

void Cupidon::OnGameAwake() {
    if (!_settings || !_settings->EnableArrowLimit()) {
        // Without settings, or with the limit switched off in them, ArrowLimit reads -1 instead of
        // the level's count.
        _arrowLimit = -1;
        return;
    }
    if (auto* master = _master.Get())
        if (const Level* level = master->GetLevel()) _arrowLimit = level->Arrows;
}

void Cupidon::Update() {
    // Stands before the checks below so that the archer finishes turning upright even though the
    // shot has just disarmed it.
    if (_backToRest && !_press) StandUp(engine::Time::DeltaTime());
    if (_isDisable || !_clicked || !_playStarted) return;
    // The level's camera, held while it lives and shows the level.
    if (!_camera || !_camera->IsActiveAndEnabled()) _camera = engine::Camera::Main();
    engine::Camera* camera = _camera.Get();
    Bow* bow = _bow.Get();
    if (!camera || !bow) return;
    engine::Vector3 p = camera->ScreenToWorldPoint(engine::Input::PointerPosition());
    p.z = 0.f;
    if (engine::Input::GetPointerDown()) {
        _backToRest = false;
        if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("BowStretching");
        _clickPos = p;
        bow->Load();
        _press = true;
        TeasPercent = 0.f;
        ShowDraw(0.f);
        KeepHandsOnString();
    }
    if (!_press) return;
    // The pull runs from the pointer back to where the press began, as with a slingshot. Pressed
    // at (2, 0) and dragged to (0, 0), it is (2, 0), so the direction handed to RotateTo is (1,
    // 0).
    engine::Vector3 pull = _clickPos - p;
    float len = pull.Magnitude();
    // A pull of almost no length gets a zero direction instead of a division by nearly zero.
    engine::Vector3 dir = len <= 0.00001f ? engine::Vector3{} : pull / len;
    bool longEnough = len > _minRotateDistance;
    if (longEnough && dir.SqrMagnitude() > 0.f && _rotateAble) RotateTo(transform().Position() + dir);
    if (engine::Input::GetPointer()) {
        // The share of a full draw, capped at 1: a drag of 2 units when a full draw takes 5 gives
        // 0.4.
        TeasPercent = engine::mathf::Clamp01(len / FullDrawDistance(*camera));
        bow->Press(TeasPercent);
        ShowDraw(TeasPercent);
        KeepHandsOnString();
    }
    if (engine::Input::GetPointerUp()) {
        // Kept because TeasPercent is reset below, before the release test needs the draw.
        float draw = TeasPercent;
        // A press cancelled by a pause drops the aim: the arrow stays in the bow, and the archer stays
        // armed so that the first touch after the pause aims again.
        bool cancelled = engine::Input::GetPointerCancelled();
        _press = false;
        _backToRest = true;
        _clicked = cancelled;
        TeasPercent = 0.f;
        if (_teaseArrowPivot) _teaseArrowPivot->SetActive(false);
        KeepHandsOnString();
        // A shot needs a drag longer than _minRotateDistance and, when _releaseOnlyOnFull is set,
        // a complete draw. A shorter drag ends the press and disarms the archer without shooting.
        if (!cancelled && longEnough && (draw >= 1.f || !_releaseOnlyOnFull)) {
            IsControlReverse = p.x < _clickPos.x;
            bow->Release();
        }
        if (cancelled) bow->Press(0.f);
        bow->LoadPercent = 0.f;
    }
}

float Cupidon::FullDrawDistance(const engine::Camera& camera) const {
    auto* framing = camera.gameObject().GetComponent<CameraController>();
    float framed = framing ? framing->Size() : 0.f;
    // Scales the drag with the visible height: with _teasDistance 5, a framed size of 10 and an
    // actual size of 12, a full draw takes 6 units. Without a usable framed size the plain
    // distance is used.
    return framed > 0.f ? _teasDistance * camera.OrthographicSize() / framed : _teasDistance;
}

void Cupidon::ShowDraw(float draw) {
    if (auto* pivot = _teaseArrowPivot.Get()) {
        pivot->SetActive(true);
        pivot->transform().SetLocalScale({1.f, draw, 1.f});
    }
    if (auto* sprite = _teaseArrow.Get())
        sprite->SetColor(engine::Color::Lerp(_teaseArrowFromColor, _teaseArrowToColor, draw));
}

void Cupidon::KeepHandsOnString() {
    engine::Transform* catchPoint = _bow ? _bow->CatchArrowTransform() : nullptr;
    if (!catchPoint) return;
    for (auto* t : {_teas.Get(), _hand.Get()})
        if (t) t->SetPosition(catchPoint->Position());
}

void Cupidon::Face(engine::Vector3 xAxis, bool mirrored) {
    // A zero vector has no angle, so the current pose is kept.
    if (xAxis.SqrMagnitude() <= 0.f) return;
    transform().SetEulerAngles({0.f, 0.f, std::atan2(xAxis.y, xAxis.x) * engine::mathf::Rad2Deg});
    _mirrored = mirrored;
    // Facing left turns the whole archer by about 180 degrees, which would leave the model upside
    // down; half a turn round its own x axis sets it upright.
    if (auto* model = _model.Get()) model->SetLocalEulerAngles({mirrored ? 180.f : 0.f, 0.f, 0.f});
}

void Cupidon::StandUp(float deltaTime) {
    // Upright, still facing the side it aimed at (a mirrored model turned half round).
    float angle = transform().EulerAngles().z, rest = _mirrored ? 180.f : 0.f;
    // The signed shortest way round: from 350 degrees to a rest of 0 it is +10. At 360 degrees a
    // second and a 0.02 second frame the turn is 7.2, so the first frame reaches 357.2 and the
    // next one covers the remaining 2.8 and stops exactly at rest.
    float step = engine::mathf::DeltaAngle(angle, rest);
    float turn = StandUpDegreesPerSecond * deltaTime;
    if (std::fabs(step) <= turn) {
        _backToRest = false;
        turn = std::fabs(step);
    }
    transform().SetEulerAngles({0.f, 0.f, angle + (step < 0.f ? -turn : turn)});
    KeepHandsOnString();
}

void Cupidon::RotateTo(engine::Vector3 target) {
    engine::Vector3 pos = transform().Position();
    // Reverse control, also used when there are no settings, aims at the target; otherwise the
    // archer aims directly away from it. In both cases the mirror flag is true when the resulting
    // axis points left.
    if (!_settings || _settings->IsReverseControl())
        Face(target - pos, target.x < pos.x);
    else
        Face(pos - target, target.x > pos.x);
}

// Faces the target whatever the control setting is, unlike RotateTo.
void Cupidon::RotateToInDepend(engine::Vector3 target) {
    engine::Vector3 pos = transform().Position();
    Face(target - pos, target.x < pos.x);
}

void Cupidon::Disable(bool a) {
    _isDisable = a;
    TeasPercent = 0.f;
    if (auto* bow = _bow.Get()) bow->Press(0.f);
    if (auto* pivot = _teaseArrowPivot.Get()) {
        pivot->SetActive(true);
        pivot->transform().SetLocalScale({1.f, 0.f, 1.f});
    }
    if (auto* sprite = _teaseArrow.Get()) sprite->SetColor(_teaseArrowFromColor);
    KeepHandsOnString();
    // Cleared for either value of the argument, so after Disable(false) the archer still needs
    // Click before it can aim.
    _clicked = false;
}

void Cupidon::DisableAim() {
    // Both ends of the blend become transparent, so ShowDraw cannot bring the indicator back at
    // any draw.
    _teaseArrowFromColor.a = 0.f;
    _teaseArrowToColor.a = 0.f;
    if (auto* sprite = _teaseArrow.Get()) sprite->SetColor(_teaseArrowFromColor);
}

void Cupidon::OnBrokeLove(Character& character) {
    // Only the waiting one's own broken love frees the place: anyone else's would strand it, in love with
    // nobody and never to be struck again.
    if (_hit == &character) _hit = nullptr;
    engine::GameObject* marker = character.SexMarker();
    engine::Vector3 at = marker ? marker->transform().Position() : character.transform().Position();
    if (auto* effect = Spawn(_brokeLoveEffectPrefab, at)) engine::Destroy(effect, EffectSeconds);
}

void Cupidon::OnHitTrigger(engine::Collider2D& collider) {
    // Checked here because a retry can call this long after the arrow's hit.
    if (!collider.IsAlive() || !collider.gameObject().IsAlive()) return;
    ILoveSubject* s = collider.gameObject().GetComponent<ILoveSubject>();
    if (!s || s->InLove() || s->NotLoveAble()) return;
    engine::Ref<Cupidon> self = this;
    engine::Ref<engine::Collider2D> strike = &collider;
    // Handed to IsCanLove for a later attempt; it holds references, so it does nothing if the
    // archer or the collider is gone by then.
    auto retry = [self, strike] {
        if (self && strike) self->OnHitTrigger(*strike);
    };
    ILoveSubject* p = _hit.Get();
    if (p) {
        // Striking the waiting subject again does not pair it with itself.
        if (s == p || p->NotLoveAble()) return;
        // Both sides must accept each other before either is changed.
        if (!p->IsCanLove(s, retry) || !s->IsCanLove(p, retry)) return;
    } else {
        if (!s->IsCanLove(nullptr, retry)) return;
        // The place is taken before Love is called; for an ad character it is given up again below
        // until the love is paid.
        _hit = s;
    }
    s->Love(p);
    // An ad character falls in love only once its video has paid: nobody walks to it before, and the strike
    // is finished when (and if) it does. A dummy never falls in love, and is paired all the same.
    auto* character = dynamic_cast<Character*>(s);
    if (!character || !character->IsADSCharacter()) {
        FinishStrike(*s, p);
        return;
    }
    if (!p) _hit = nullptr;
    engine::Ref<ILoveSubject> subject = s, partner = p;
    _paidLove = character->OnLoveEvent.Subscribe([this, subject, partner, hadPartner = p != nullptr] {
        _paidLove.Reset();
        // If there was a partner at the strike and it has gone since, the strike is dropped
        // instead of turning the subject into a waiting one.
        if (subject && (partner || !hadPartner)) FinishStrike(*subject, partner.Get());
    });
}

void Cupidon::FinishStrike(ILoveSubject& s, ILoveSubject* p) {
    if (p) {
        if (auto* checker = _checkingCharactersJamming.Get()) checker->StartCheckCouple(&s, p);
        WatchDeath(s);
        // Watched before the event goes out, as listeners may act on the subject at once.
        OnLoveEvent.Invoke(&s);
        // A listener shows this by emptying the place, as CharacterSuccube does through
        // SetHit(nullptr). The partner must therefore fall in love only after OnLoveEvent, and the
        // hearts are skipped as well.
        if (!_hit) return;  // a special character took the strike over
        p->Love(&s);
        OnLoveCoupleEvent.Invoke(&s, p);
        _hit = nullptr;
    } else {
        // Set before the event so that listeners asking for Hit find this subject; the succubus
        // compares the two to avoid breaking the love of the one just struck.
        _hit = &s;
        WatchDeath(s);
        OnLoveEvent.Invoke(&s);
    }
    ShowHearts(s);
}

void Cupidon::WatchDeath(ILoveSubject& subject) {
    // One subscription per subject is enough, even if it is struck again after a broken love.
    for (auto& [watched, subscription] : _deathWatch)
        if (watched == &subject) return;
    engine::Ref<ILoveSubject> ref = &subject;
    _deathWatch.emplace_back(ref, subject.OnDeadEvent().Subscribe([this, ref](Character*) {
        // Only the death of the subject now waiting frees the place; by then another one may hold
        // it.
        if (ref && _hit == ref) _hit = nullptr;
        std::erase_if(_deathWatch, [&ref](const auto& entry) { return entry.first == ref; });
    }));
}

void Cupidon::ShowHearts(ILoveSubject& subject) {
    engine::GameObject* object = subject.Object();
    if (!object) return;
    engine::Vector3 at = object->transform().Position();
    // Only a Character keeps hearts, attached to its object so that they follow it. The flash
    // below is shown for other subjects too, stays where the hit was and is removed after
    // EffectSeconds.
    if (dynamic_cast<Character*>(&subject))
        if (auto* hearts = Spawn(_loveEffectPrefab, at, &object->transform()))
            subject.SetLoveHearts(&hearts->transform());
    if (auto* flash = Spawn(_loveHitEffectPrefab, at)) engine::Destroy(flash, EffectSeconds);
}

}  // namespace game
