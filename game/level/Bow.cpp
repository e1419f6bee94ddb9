/*
 * Keeps one arrow on the string and turns a draw from 0 to 1 into its position and launch impulse.
 * Load puts a frozen copy of the arrow template in the container, Press moves it, and Release
 * hands it to physics, passes its events on through the bow's own and loads the next.
 * _currentArrow orders these steps: Load works only while it is empty, Press and Release only
 * while it is set.
 */
#include "game/level/Bow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameMaster.h"
#include "game/core/data/Cupidon.h"
#include "game/level/Arrow.h"
#include "game/level/ILoveSubject.h"
#include "game/services/ServiceProfile.h"
#include "game/services/Vibration.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Bow);

namespace {

constexpr int TriggerVibration = 30;

// The arrow template of the arrow skin the player wears, or none.
std::shared_ptr<const engine::Template> WornArrow() {
    Profile* profile = ServiceProfile::Get();
    data::DataBase* db = profile ? GameMaster::Instance()->Data() : nullptr;
    const data::Cupidon* cupidon = db ? db->LoadData<data::Cupidon>() : nullptr;
    // Without a profile, database or skin list there is no worn arrow, and the callers keep the
    // template they have.
    if (!cupidon) return nullptr;
    std::string worn = profile->Get<ProfileVariableType::ArrowSkin>();
    for (const auto& skin : cupidon->ArrowSkins())
        if (skin.Id() == worn) return engine::Resources::Load(skin.GetSkin());
    return nullptr;
}

}  // namespace

void Bow::Awake() {
    _vibro = gameObject().AddComponent<Vibration>();
    if (auto skin = WornArrow()) _arrowPrefab = skin;
}

void Bow::WearArrowSkin() {
    auto skin = WornArrow();
    // Compared by pointer: the same template leaves the loaded arrow and its draw alone.
    if (!skin || skin == _arrowPrefab) return;
    _arrowPrefab = skin;
    if (!_currentArrow) return;
    engine::Destroy(&_currentArrow->gameObject());
    // Load returns early while an arrow is held, so the reference is emptied first. The new arrow
    // starts undrawn.
    _currentArrow = engine::Ref<Arrow>();
    Load();
}

void Bow::Load() {
    if (_currentArrow || !_arrowPrefab) return;
    engine::GameObject* copy = engine::Instantiate(_arrowPrefab, _arrowContainer.Get());
    Arrow* arrow = copy ? copy->GetComponent<Arrow>() : nullptr;
    if (!arrow) {
        if (copy) engine::Destroy(copy);
        return;
    }
    _currentArrow = arrow;
    if (auto* rigid = arrow->Rigid()) {
        // Static and unsimulated, the arrow stays where Press puts it until Release.
        rigid->SetBodyType(engine::RigidbodyType2D::Static);
        rigid->SetSimulated(false);
        rigid->SetMass(_weight);
    }
    LoadPercent = 0.f;
    Press(0.f);
}

void Bow::Press(float draw) {
    Arrow* arrow = _currentArrow.Get();
    if (!arrow) return;
    LoadPercent = engine::mathf::Clamp01(draw);
    if (_minPos && _maxPos)
        arrow->transform().SetPosition(
            engine::Vector3::Lerp(_minPos->Position(), _maxPos->Position(), LoadPercent));
}

void Bow::Release() {
    Arrow* arrow = _currentArrow.Get();
    if (!arrow) return;
    // Read before LoadPercent is cleared below, or the shot would leave at minimum power whatever
    // the draw.
    engine::Vector2 launch = CurrentDirection();
    arrow->transform().SetParent(nullptr);
    if (auto* rigid = arrow->Rigid()) {
        rigid->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rigid->SetSimulated(true);
        rigid->SetMass(_weight);  // a dynamic body gets its mass back from us, not from its shapes
    }
    arrow->Push(launch);
    _relays.push_back(
        arrow->OnHitEvent.Subscribe([this](const engine::Collision2D& c) { OnHitEvent.Invoke(c); }));
    _relays.push_back(arrow->OnDeactivateEvent.Subscribe([this] { OnDeactivateEvent.Invoke(); }));
    // An arrow destroyed in play reaches the bow's listeners as a deactivated one.
    _relays.push_back(arrow->OnDestroyedInPlayEvent.Subscribe([this] { OnDeactivateEvent.Invoke(); }));
    _relays.push_back(arrow->OnHitTriggerEvent.Subscribe([this](engine::Collider2D& col) {
        OnHitTriggerEvent.Invoke(col);
        // The listeners just invoked may have destroyed the collider, so it is checked before its
        // object is used.
        if (col.IsAlive() && col.gameObject().GetComponent<ILoveSubject>() && _vibro)
            _vibro->Vibrate(TriggerVibration);
    }));
    _lastShot = arrow;
    // Listeners of OnFireEvent find the fired arrow in LastShot, no current arrow and a zero draw.
    // The empty reference also lets Load below proceed.
    _currentArrow = nullptr;
    LoadPercent = 0.f;
    OnFireEvent.Invoke();
    Load();
}

Arrow* Bow::CurrentArrow() const {
    return _currentArrow.Get();
}

engine::Transform* Bow::CatchArrowTransform() const {
    Arrow* arrow = _currentArrow.Get();
    if (arrow && arrow->CatchTransform()) return arrow->CatchTransform();
    return _minPos.Get();
}

engine::Vector2 Bow::CurrentDirection() const {
    // With the default powers 1 and 3, a half draw gives 1 + 2 * 0.5 = 2.
    float power = _minPower + (_maxPower - _minPower) * engine::mathf::Clamp01(LoadPercent);
    return transform().Right().XY() * power;
}

}  // namespace game
