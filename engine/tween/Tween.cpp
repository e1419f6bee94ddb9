/*
 * Carries calls on a handle through to the core it points at weakly. The chained setters lock the
 * core and write its fields, doing nothing once it is gone or killed. The static kills and lookups
 * pass a test to the TweenSystem of the current world, which picks the tweens. Sequence calls work
 * out an absolute start time and leave the placing to SequenceCore, so the order of Append, Join
 * and AppendInterval calls shapes the timeline.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
// Every tween lives in the running world; without one there is nothing to find.
TweenSystem* System() {
    World* world = World::Current();
    return world ? &world->GetSystem<TweenSystem>() : nullptr;
}

// Setters reach the core only while it lives.
template <class F>
void IfLive(const std::weak_ptr<detail::TweenCore>& handle, F&& change) {
    if (auto core = handle.lock(); core && !core->killed) change(*core);
}

detail::SequenceCore* SequenceOf(const std::shared_ptr<detail::TweenCore>& core) {
    // A Sequence handle can be made from any core, so the cast checks the type and gives null for
    // a plain tween.
    return core && !core->killed ? dynamic_cast<detail::SequenceCore*>(core.get()) : nullptr;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    IfLive(_core, [&](detail::TweenCore& c) { c.ease = ease; });
    return *this;
}

Tween& Tween::SetEase(std::string_view name) {
    if (auto ease = ParseEase(name)) SetEase(*ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    IfLive(_core, [&](detail::TweenCore& c) { c.delay = std::max(0.f, seconds); });
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    IfLive(_core, [&](detail::TweenCore& c) {
        // Any negative count means endless and 0 counts as one: -5 becomes -1, 0 becomes 1.
        c.loops = loops < 0 ? -1 : std::max(1, loops);
        c.loopType = type;
    });
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    IfLive(_core, [&](detail::TweenCore& c) { c.relative = relative; });
    return *this;
}

Tween& Tween::From(bool isRelative) {
    IfLive(_core, [&](detail::TweenCore& c) { c.From(isRelative); });
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    IfLive(_core, [&](detail::TweenCore& c) { c.ignoreTimeScale = ignoreTimeScale; });
    return *this;
}

Tween& Tween::SetId(std::string id) {
    IfLive(_core, [&](detail::TweenCore& c) { c.id = std::move(id); });
    return *this;
}

Tween& Tween::SetTargetKey(const void* key, const Object* object) {
    IfLive(_core, [&](detail::TweenCore& c) {
        // The key is for lookups, the handle for noticing the object's end; a target that is no
        // Object clears the handle of an earlier one.
        c.targetKey = key;
        c.targetLife = object ? object->Handle() : nullptr;
    });
    return *this;
}

Tween& Tween::SetLink(const Object& owner) {
    IfLive(_core, [&](detail::TweenCore& c) { c.linkLife = owner.Handle(); });
    return *this;
}

Tween& Tween::OnStart(std::function<void()> call) {
    // Each event holds one callback, so a second call replaces the first.
    IfLive(_core, [&](detail::TweenCore& c) { c.onStart = std::move(call); });
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    IfLive(_core, [&](detail::TweenCore& c) { c.onUpdate = std::move(call); });
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> call) {
    IfLive(_core, [&](detail::TweenCore& c) { c.onStepComplete = std::move(call); });
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    IfLive(_core, [&](detail::TweenCore& c) { c.onComplete = std::move(call); });
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto core = Lock()) core->Kill(complete);
}

void Tween::Pause() {
    if (auto core = Lock()) core->playing = false;
}

void Tween::Play() {
    if (auto core = Lock()) core->playing = true;
}

void Tween::Goto(float seconds, bool andPlay) {
    auto core = Lock();
    // A tween inside a sequence follows its parent's time, so it cannot jump alone.
    if (!core || core->parent) return;
    // Positions count from the start of the delay: with a delay of 0.5, Goto(2) moves to 2.5.
    core->Goto(double(core->delay) + std::max(0.f, seconds), false);
    // Set after the jump, so andPlay decides: left false, it pauses a tween that was running.
    core->playing = andPlay;
}

bool Tween::IsActive() const {
    auto core = Lock();
    return core && core->Active();
}

bool Tween::IsPlaying() const {
    auto core = Lock();
    return core && core->Playing();
}

bool Tween::IsComplete() const {
    auto core = Lock();
    return core && core->completed;
}

float Tween::Duration(bool includeLoops) const {
    auto core = Lock();
    if (!core) return 0.f;
    if (!includeLoops) return core->duration;
    // A 2 second tween with 3 loops gives 6; the delay is not added.
    return core->Endless() ? -1.f : core->duration * float(core->loops);
}

float Tween::Elapsed() const {
    auto core = Lock();
    // Takes off the delay that Goto adds: position 2.5 with delay 0.5 reads 2, and a point within
    // the delay reads 0.
    return core ? float(std::max(0.0, core->position - core->delay)) : 0.f;
}

int Tween::CompletedLoops() const {
    auto core = Lock();
    if (!core) return 0;
    return core->completed ? core->loops : core->loop;
}

int Tween::KillKey(const void* key, bool complete) {
    auto* system = System();
    if (!key || !system) return 0;
    return system->Kill([key](const detail::TweenCore& t) { return t.targetKey == key; }, complete);
}

int Tween::KillById(std::string_view id, bool complete) {
    auto* system = System();
    if (!system) return 0;
    return system->Kill([id](const detail::TweenCore& t) { return !t.id.empty() && t.id == id; }, complete);
}

int Tween::KillAll(bool complete) {
    auto* system = System();
    if (!system) return 0;
    // Only tweens outside a sequence are matched, so a sequence counts as one however many tweens
    // it holds.
    return system->Kill([](const detail::TweenCore& t) { return !t.parent; }, complete);
}

bool Tween::IsTweeningKey(const void* key) {
    auto* system = System();
    return key && system && system->Any([key](const detail::TweenCore& t) { return t.targetKey == key; });
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    auto child = tween.Lock();
    if (auto* seq = SequenceOf(Lock()); seq && child && !child->killed) seq->Insert(at, std::move(child));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    auto* seq = SequenceOf(Lock());
    // The duration is where the timeline ends so far: after appended tweens of 1 and 2 seconds the
    // next starts at 3.
    return seq ? Insert(seq->duration, tween) : *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto* seq = SequenceOf(Lock());
    // LastStart is the start of the latest tween, so after the same two this one starts at 1,
    // beside the second.
    return seq ? Insert(seq->LastStart(), tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Extend takes the new total length, not the gap: 3 seconds and an interval of 0.5 give 3.5. A
    // negative interval adds nothing.
    if (auto* seq = SequenceOf(Lock())) seq->Extend(seq->duration + std::max(0.f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    auto* seq = SequenceOf(Lock());
    return seq ? InsertCallback(seq->duration, std::move(call)) : *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> call) {
    if (auto* seq = SequenceOf(Lock())) seq->InsertCallback(at, std::move(call));
    return *this;
}

}  // namespace engine
