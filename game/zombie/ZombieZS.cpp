/*
 * Runs a zombie's life in the arena, from its registration in a per-world list, through arrow
 * hits, to death, payout and delayed removal. Hits arrive from the rag doll's event; a head hit or
 * the last lost life leads to Death, which counts the kill, pays gold to both the round tally and
 * the player's profile, and has the doll torn apart. The list, the tally and the recent praise
 * words live in world slots, so zombies of one world share them. Awake must register and settle
 * the rigid bodies before anything asks for the zombie's position.
 */
#include "game/zombie/ZombieZS.h"

#include <algorithm>
#include <array>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextRenderer.h"
#include "game/core/Profile.h"
#include "game/level/Arrow.h"
#include "game/level/LevelObjectSupport.h"
#include "game/level/RagDoll.h"
#include "game/level/ScriptableAnimator.h"
#include "game/services/ServiceProfile.h"
#include "game/zombie/CustomSettingsZS.h"
#include "game/zombie/InscriptionZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZombieZS);

namespace {

// What the round has paid and killed so far, per world.
struct RoundTally {
    int gold = 0;
    int kills = 0;
};

// The zombies of one world's arena: a barrel never reaches into another world.
struct Arena {
    std::vector<ZombieZS*> zombies;
};

std::vector<ZombieZS*>& Registry(engine::World& world) {
    return world.Slot<Arena>().zombies;
}

// The round tally grows even when there is no profile to save into, so the two can differ.
void AddGold(int g) {
    ZombieZS::GoldThisRound() += g;
    Profile* profile = ServiceProfile::Get();
    if (!profile) return;
    profile->AddGold(g);
}

}  // namespace

// Returns a reference into the world's slot, so callers add to the tally in place.
int& ZombieZS::GoldThisRound() {
    return engine::World::Get().Slot<RoundTally>().gold;
}

int& ZombieZS::KillsThisRound() {
    return engine::World::Get().Slot<RoundTally>().kills;
}

std::string ZombieZS::Plus(int gold) {
    // Appended rather than concatenated: GCC 12 warns falsely on "+" + std::to_string in release builds.
    std::string text(1, '+');
    text += std::to_string(gold);
    return text;
}

const std::vector<ZombieZS*>& ZombieZS::InArena() {
    return Registry(engine::World::Get());
}

void ZombieZS::Awake() {
    if (!_rigid) _rigid = gameObject().GetComponent<engine::Rigidbody2D>();
    // BodyRigid falls back on _rigid, so _rigid has to be resolved first.
    if (!BodyRigid) BodyRigid = _rigid;
    // Uses the zombie's own world, as OnDestroy does, so that it leaves the same list it joined.
    Registry(*gameObject().GetWorld()).push_back(this);
}

void ZombieZS::Start() {
    _life = StartLife();
    if (RagDoll* doll = _ragDoll.Get()) {
        // The handler captures this, so the subscription is held in _onHit and dropped in
        // OnDestroy.
        _onHit = doll->OnHitEvent.Subscribe(
            [this](Arrow* arrow, engine::GameObject* part) { OnHit(arrow, part); });
        doll->Free();
    }
    if (_animator) _animator->SetEnabled(false);
    if (_animatorScript) _animatorScript->StopAll();
    StartRoutine(Whoosh());
}

int ZombieZS::StartLife() const {
    // OnHit takes a life before testing for zero, so a health of 2 starts at 3 lives and the third
    // body arrow kills.
    return CustomSettingsZS::ZombieHealth() + 1;
}

engine::Routine ZombieZS::Whoosh() {
    co_await engine::Wait(0.25f);
    PlayOneOf(_whooshSounds);
}

// A zombie stays in the arena list until here, dead or not, so users of InArena can meet ones
// whose IsDeath is already true.
void ZombieZS::OnDestroy() {
    std::erase(Registry(*gameObject().GetWorld()), this);
    _onHit.Reset();
    // The arrows stuck in the zombie go with it.
    for (const auto& arrow : _arrows)
        if (arrow) engine::Destroy(&arrow->gameObject());
    _arrows.clear();
}

engine::Rigidbody2D* ZombieZS::Rigid() const {
    return _rigid.Get();
}

engine::Vector3 ZombieZS::BodyPosition() const {
    return BodyRigid ? BodyRigid->transform().Position() : transform().Position();
}

void ZombieZS::OnHit(Arrow* arrow, engine::GameObject* part) {
    PlayLevelSound("arrow_impact");
    // Recorded before the death check, so an arrow that hits a dead zombie is also removed with
    // it.
    if (arrow) _arrows.emplace_back(arrow);
    if (_isDeath) return;
    if (arrow)
        for (auto* trail : arrow->gameObject().GetComponentsInChildren<engine::TrailRenderer>(true))
            trail->SetEmitting(false);
    if (part) Spawn(_bloodEffect, part->transform().Position(), 1.5f);
    // A head hit kills at once whatever lives remain, and skips OnLivesOut. A big zombie's head
    // counts as a body hit instead.
    if (part && part->Name == "Head" && !IsBig()) {
        PlayLevelSound("headshot2");
        ShowInscription(true);
        engine::Destroy(part);
        Death();
        return;
    }
    if (--_life > 0) return;
    // Runs while IsDeath is still false, and only when the lives were used up by hits.
    OnLivesOut();
    Death();
}

void ZombieZS::Death() {
    // Death can be called from outside as well as from OnHit; the flag, set before anything else,
    // keeps one zombie from being counted and paid twice.
    if (_isDeath) return;
    _isDeath = true;
    ++KillsThisRound();
    for (auto* trail : gameObject().GetComponentsInChildren<engine::TrailRenderer>(true))
        trail->SetEnabled(false);
    for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true))
        collider->SetEnabled(false);
    DropMoney();
    if (RagDoll* doll = _ragDoll.Get()) doll->TearIntoPieces();
    // After a headshot the word just shown is normally still recorded at this spot, so this second
    // one is turned away by ShowInscription.
    if (engine::Random::Chance(_rarityShowInscriptionEffect)) ShowInscription(false);
    PlayOneOf(_splatSounds);
    // The object outlives its death by DestroyDelay, which leaves time for the torn pieces to be
    // seen.
    engine::Destroy(&gameObject(), DestroyDelay);
}

void ZombieZS::DropMoney() {
    if (!BodyRigid) return;
    PlayLevelSound("money_explosion");
    PayAt(BodyPosition(), 1.f);
}

void ZombieZS::PayAt(engine::Vector3 p, float spread) {
    Spawn(_moneyEffect, p, 2.f);
    // The upper bound is exclusive, hence the + 1: 50 and 499 give Range(50, 500). If _maxGold is
    // below _minGold, the amount is exactly _minGold.
    int g = engine::Random::Range(_minGold, std::max(_minGold, _maxGold) + 1);
    AddGold(g);
    PopText(p, g);
    // The bound is drawn again at every check: one coin at least, three at most.
    for (int i = 0; i < engine::Random::Range(1, 4); ++i) {
        if (!_coinPrefab) break;
        engine::Vector3 at = p + engine::Vector3{engine::Random::Range(-spread, spread),
                                                 engine::Random::Range(-spread, spread), 0.f};
        engine::Instantiate(_coinPrefab, at);
    }
}

void ZombieZS::PopText(engine::Vector3 at, int gold) {
    if (!_coinsTextViewPrefab) return;
    engine::GameObject* view = engine::Instantiate(_coinsTextViewPrefab, at);
    if (!view) return;
    if (auto* text = view->GetComponentInChildren<engine::TextRenderer>(true)) text->SetText(Plus(gold));
    engine::Transform& t = view->transform();
    // The prefab's own scale is kept before zeroing, because the label grows to 1.1 times it,
    // settles on it and shrinks back to nothing.
    engine::Vector3 normal = t.LocalScale();
    t.SetLocalScale(engine::Vector3::Zero());
    engine::DOSequence()
        .Append(engine::DOScale(t, normal * 1.1f, 0.25f))
        .Append(engine::DOScale(t, normal, 0.1f))
        .AppendInterval(0.1f)
        .Append(engine::DOScale(t, engine::Vector3::Zero(), 0.25f))
        .SetTarget(t);
    // Matches the sequence's length: 0.25 + 0.1 + 0.1 + 0.25 = 0.7 seconds. Change both together.
    engine::Destroy(view, 0.7f);
}

void ZombieZS::Spawn(const std::shared_ptr<const engine::Template>& effect, engine::Vector3 at, float life) {
    if (!effect) return;
    if (engine::GameObject* o = engine::Instantiate(effect, at)) engine::Destroy(o, life);
}

namespace {

// The praise words of the round's world still showing: a new one close to any of them would overlap it.
struct RecentPraise {
    struct Word {
        // Far enough in the past that an unused slot never blocks a word, even at world time 0.
        double time = -100.0;
        engine::Vector3 at;
    };
    std::array<Word, 4> words;  // more than ever show at once
    size_t next = 0;
};

constexpr float PraiseRise = 3.f;        // the word rises this far as it shows
constexpr float PraiseHalfWidth = 1.2f;  // world units: the widest word and its burst, grown
constexpr float PraiseShows = 2.3f;      // seconds until it has shrunk away

// Keeps a praise word, risen and grown, inside the camera's view.
engine::Vector3 InView(engine::Vector3 at) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return at;
    engine::Vector3 centre = camera->transform().Position();
    float h = camera->OrthographicSize(), w = h * camera->Aspect();
    float left = centre.x - w + PraiseHalfWidth, right = centre.x + w - PraiseHalfWidth;
    // With the camera at y = 0 and an orthographic size of 5, the highest start is 5 - 3 - 0.6 =
    // 1.4.
    float top = centre.y + h - PraiseRise - 0.6f;  // risen, its top half still in view
    // std::clamp needs its low bound not above the high one; in a view narrower than the word, x
    // is left alone.
    if (left < right) at.x = std::clamp(at.x, left, right);
    at.y = std::min(at.y, top);
    return at;
}

}  // namespace

void ZombieZS::ShowInscription(bool headShot) {
    if (!_inscriptionPrefab) return;
    engine::World& world = engine::World::Get();
    RecentPraise& recent = world.Slot<RecentPraise>();
    double now = world.GetClock().time;
    engine::Vector3 at = InView(BodyPosition());
    // Compares positions already moved into view, as stored ones are. A word within 2.4 units of
    // one less than 2.3 seconds old is dropped, not delayed.
    for (const auto& word : recent.words)
        if (now - word.time < PraiseShows && engine::Vector3::Distance(at, word.at) < 2.f * PraiseHalfWidth)
            return;
    recent.words[recent.next] = {now, at};
    // The four slots are reused in a ring, so the oldest entry is overwritten.
    recent.next = (recent.next + 1) % recent.words.size();
    engine::GameObject* o = engine::Instantiate(_inscriptionPrefab, at);
    if (!o) return;
    if (auto* inscription = o->GetComponent<InscriptionZS>()) inscription->IsHaedShot = headShot;
}

}  // namespace game
