/*
 * Spawns, moves and draws simple round particles. Play resets the clock and runs a step of zero
 * length; after that Update advances Simulate by the frame time, which ages the particles and
 * emits new ones while playing. Particles already out live on after playing ends, and Render fades
 * size and colour by age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Start() {
    if (_playOnAwake) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _playTime = 0.f;
    _rateDebt = 0.f;
    _nextBurst = 0;
    // Simulate walks the bursts with a single index and stops at the first that is not due, so
    // they must be in time order.
    std::stable_sort(_bursts.begin(), _bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    Simulate(0.f);  // bursts at time zero appear at once
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    Vector2 origin = transform().Position().XY();
    constexpr float kDeg = std::numbers::pi_v<float> / 180.f;
    for (int i = 0; i < count && int(_particles.size()) < _maxParticles; ++i) {
        // The spread is the full angle: direction 90 with spread 30 gives 75 to 105 degrees.
        float angle = (_direction + Random::Range(-0.5f, 0.5f) * _spread) * kDeg;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        float speed = Random::Range(_startSpeedMin, std::max(_startSpeedMin, _startSpeedMax));
        // The square root spreads particles evenly over the disc's area; without it they would
        // crowd the centre.
        float r = _shapeRadius * std::sqrt(Random::Value());
        float at = Random::Range(0.f, 2.f * std::numbers::pi_v<float>);
        _particles.push_back({origin + Vector2{std::cos(at), std::sin(at)} * r, dir * speed, 0.f});
    }
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float dt) {
    for (auto& p : _particles) {
        p.velocity += _gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    // Expired particles go before the emitting below, which frees their places under
    // _maxParticles.
    std::erase_if(_particles, [this](const Particle& p) { return p.age >= _lifetime; });
    if (!_playing) return;

    _playTime += dt;
    while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= _playTime)
        Emit(_bursts[_nextBurst++].count);
    // Carries fractions between frames: 10 per second over 0.25 s gives 2.5, so 2 appear and 0.5
    // waits.
    _rateDebt += _rateOverTime * dt;
    int due = int(_rateDebt);
    _rateDebt -= float(due);
    Emit(due);
    if (_playTime >= _duration) {
        if (_looping) {
            // Keeps the overshoot, so that loops do not drift: 5.1 s of a 5 s cycle restarts at
            // 0.1.
            _playTime -= _duration;
            _nextBurst = 0;
        } else {
            _playing = false;
        }
    }
}

void ParticleSystem::Render(DrawContext& ctx) {
    if (_particles.empty()) return;
    _mesh.Clear();
    for (const auto& p : _particles) {
        float t = std::clamp(p.age / _lifetime, 0.f, 1.f);
        float size = _startSize + (_endSize - _startSize) * t;
        _mesh.AddDisc(p.position, size * 0.5f, Color::Lerp(_startColor, _endColor, t), 10);
    }
    ctx.DrawMesh(_mesh, ctx.FlatWorldToScreen(transform().Position().z), Color::White(), nullptr, _scratch);
}

}  // namespace engine
