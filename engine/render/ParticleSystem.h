#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// A number of particles emitted at a time after Play.
struct ParticleBurst {
    float time = 0.f;
    int count = 10;

    template <class B>
    static void Reflect(B& b) {
        b.Field("time", &ParticleBurst::time);
        b.Field("count", &ParticleBurst::count);
    }
};

// Simple round particles simulated in world space: bursts and a rate, lifetime, a start speed range along a
// direction with a spread, gravity, and colour and size from start to end of life, emitted from a circle.
// Random draws come from engine::Random.
class ParticleSystem : public Renderer {
public:
    ENGINE_COMPONENT(ParticleSystem)

    void Play();
    // Stops emitting; live particles finish their lives unless clear is asked.
    void Stop(bool clear = false);
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    // Emitting or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return int(_particles.size()); }
    // Where a live particle is, in world space (0 <= i < ParticleCount()).
    Vector2 ParticlePosition(int i) const { return _particles[size_t(i)].position; }

    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
    void SetRate(float perSecond) { _rateOverTime = perSecond; }
    void SetLifetime(float seconds) { _lifetime = seconds; }
    void SetSpeed(float min, float max) {
        _startSpeedMin = min;
        _startSpeedMax = max;
    }
    void SetDirection(float degrees, float spreadDegrees) {
        _direction = degrees;
        _spread = spreadDegrees;
    }
    void SetGravity(Vector2 g) { _gravity = g; }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    void SetSizes(float start, float end) {
        _startSize = start;
        _endSize = end;
    }
    void SetDuration(float seconds, bool looping) {
        _duration = seconds;
        _looping = looping;
    }
    void SetShapeRadius(float radius) { _shapeRadius = radius; }

    void Start() override;
    void Update() override;
    void Render(DrawContext& ctx) override;

    template <class B>
    static void Reflect(B& b) {
        ReflectRenderer(b);
        b.Field("_playOnAwake", &ParticleSystem::_playOnAwake);
        b.Field("_duration", &ParticleSystem::_duration);
        b.Field("_looping", &ParticleSystem::_looping);
        b.Field("_rateOverTime", &ParticleSystem::_rateOverTime);
        b.Field("_bursts", &ParticleSystem::_bursts);
        b.Field("_maxParticles", &ParticleSystem::_maxParticles);
        b.Field("_lifetime", &ParticleSystem::_lifetime);
        b.Field("_startSpeedMin", &ParticleSystem::_startSpeedMin);
        b.Field("_startSpeedMax", &ParticleSystem::_startSpeedMax);
        b.Field("_direction", &ParticleSystem::_direction);
        b.Field("_spread", &ParticleSystem::_spread);
        b.Field("_gravity", &ParticleSystem::_gravity);
        b.Field("_startColor", &ParticleSystem::_startColor);
        b.Field("_endColor", &ParticleSystem::_endColor);
        b.Field("_startSize", &ParticleSystem::_startSize);
        b.Field("_endSize", &ParticleSystem::_endSize);
        b.Field("_shapeRadius", &ParticleSystem::_shapeRadius);
    }

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0.f;
    };
    void Simulate(float dt);

    bool _playOnAwake = true;
    float _duration = 1.f;
    bool _looping = false;
    float _rateOverTime = 0.f;
    std::vector<ParticleBurst> _bursts;
    int _maxParticles = 500;
    float _lifetime = 1.f;
    float _startSpeedMin = 1.f, _startSpeedMax = 2.f;
    float _direction = 90.f;  // degrees, 0 = +x
    float _spread = 360.f;    // full cone angle in degrees
    Vector2 _gravity{0.f, 0.f};
    Color _startColor = Color::White(), _endColor = Color::White().WithAlpha(0.f);
    float _startSize = 0.2f, _endSize = 0.2f;  // diameters
    float _shapeRadius = 0.f;

    std::vector<Particle> _particles;
    bool _playing = false;
    float _playTime = 0.f;
    float _rateDebt = 0.f;
    size_t _nextBurst = 0;
    Mesh _mesh;
    std::vector<Vertex> _scratch;
};

}  // namespace engine
