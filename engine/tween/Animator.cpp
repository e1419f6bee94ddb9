/*
 * Plays named states that swing transforms about a rest pose recorded once in Awake. Play and
 * CrossFade only set the current and previous state, their clocks and the fade; the transforms
 * move in Update. Each Update advances the clocks, puts the recorded parts back at rest, then has
 * Apply add the fading-out state and the current one on top, scaled by weights that sum to one.
 */
#include "engine/tween/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

void Animator::Awake() {
    // Each transform gets one rest entry, however many states and tracks share it; tracks without
    // a target are skipped.
    for (const auto& state : _states)
        for (const auto& track : state.Tracks) {
            Transform* t = track.Target.Get();
            if (!t ||
                std::any_of(_rest.begin(), _rest.end(), [t](const Rest& r) { return r.Target.Get() == t; }))
                continue;
            _rest.push_back({t, t->LocalPosition(), t->LocalRotation(), t->LocalScale()});
        }
    if (!_defaultState.empty()) Play(_defaultState);
}

const Animator::State* Animator::Find(const std::string& name) const {
    for (const auto& s : _states)
        if (s.Name == name) return &s;
    return nullptr;
}

bool Animator::HasState(const std::string& name) const {
    return Find(name) != nullptr;
}

void Animator::Play(const std::string& name, int, float normalizedTime) {
    const State* s = Find(name);
    if (!s) return;
    _current = name;
    // A share of 0.25 in a state 2 seconds long starts it at 0.5 seconds.
    _time = normalizedTime * s->Length;
    _previous.clear();
    _fade = _fadeLength = 0.f;
    _playing = true;
}

void Animator::CrossFade(const std::string& name, float duration) {
    if (!Find(name)) return;
    // With nothing playing to blend from, or no time to blend in, the state starts at once at full
    // weight.
    if (!_playing || _current.empty() || duration <= 0.f) {
        Play(name);
        return;
    }
    // The outgoing state keeps its own clock, so it goes on swinging while it fades.
    _previous = _current;
    _previousTime = _time;
    _current = name;
    _time = 0.f;
    _fade = 0.f;
    _fadeLength = duration;
}

void Animator::StopPlayback() {
    _playing = false;
    for (const auto& r : _rest)
        if (Transform* t = r.Target.Get()) {
            t->SetLocalPosition(r.Position);
            t->SetLocalRotation(r.Rotation);
            t->SetLocalScale(r.Scale);
        }
}

float Animator::NormalizedTime() const {
    const State* s = Find(_current);
    return s && s->Length > 0.f ? _time / s->Length : 0.f;
}

void Animator::Update() {
    if (!_playing) return;
    float dt = Time::DeltaTime() * _speed;
    _time += dt;
    _previousTime += dt;
    float weight = 1.f;
    if (_fadeLength > 0.f) {
        // The fade runs on the speed-scaled step too: at speed 2 a 0.4 second fade takes 0.2
        // seconds. At 0.1 of 0.4 the weights are 0.25 and 0.75.
        _fade += dt;
        weight = std::clamp(_fade / _fadeLength, 0.f, 1.f);
        if (weight >= 1.f) {
            _previous.clear();
            _fadeLength = 0.f;
        }
    }
    // Apply adds to whatever pose it finds, so without this reset the offsets would pile up frame
    // after frame.
    for (const auto& r : _rest)
        if (Transform* t = r.Target.Get()) {
            t->SetLocalPosition(r.Position);
            t->SetLocalRotation(r.Rotation);
            t->SetLocalScale(r.Scale);
        }
    if (const State* prev = _previous.empty() ? nullptr : Find(_previous))
        Apply(*prev, _previousTime, 1.f - weight);
    if (const State* cur = Find(_current)) Apply(*cur, _time, weight);
}

// A looping state swings back and forth for ever; a single one goes out and comes back once, then rests.
void Animator::Apply(const State& state, float time, float weight) {
    // The floor keeps a zero length from dividing by zero.
    float length = std::max(state.Length, 1e-4f);
    for (const auto& track : state.Tracks) {
        Transform* t = track.Target.Get();
        if (!t) continue;
        float share = time / length + track.Phase;
        // A looping state peaks at share 0.25 and reaches the opposite extreme at 0.75; a single
        // one peaks at 0.5 and stays at 0 from 1 on.
        float swing = state.Loop ? std::sin(2.f * mathf::Pi * share)
                                 : (share >= 1.f ? 0.f : std::sin(mathf::Pi * std::clamp(share, 0.f, 1.f)));
        swing *= weight;
        t->SetLocalPosition(t->LocalPosition() + track.Move * swing);
        if (track.Rotate != 0.f)
            t->SetLocalRotation(t->LocalRotation() * Quaternion::Euler({0.f, 0.f, track.Rotate * swing}));
        if (track.Scale != 0.f) t->SetLocalScale(t->LocalScale() * (1.f + track.Scale * swing));
    }
}

}  // namespace engine
