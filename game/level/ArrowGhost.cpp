/*
 * Simulates a shot with a real body and records its course as a list of points. Push starts the
 * flight, FixedUpdate samples velocity and position, OnCollision turns or ends the flight by the
 * layer of what was hit, and Update ends it when the time runs out. Stop lowers IsActive, which
 * halts the recording and leaves Path as it is until the next Push.
 */
#include "game/level/ArrowGhost.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/Arrow.h"
#include "game/level/LevelLayers.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ArrowGhost);

namespace {

constexpr float LifeTime = 5.f;
constexpr float PathStep = 0.1f;

}  // namespace

void ArrowGhost::Awake() {
    if (!_rigid) _rigid = gameObject().GetComponent<engine::Rigidbody2D>();
    if (_rigid) {
        _rigid->SetFreezeRotation(true);
        _rigid->SetIsBullet(true);
    }
}

void ArrowGhost::Push(engine::Vector3 impulse) {
    if (!_rigid) return;
    IsActive = true;
    // Impulse over mass is added as speed: an impulse of 2 on a mass of 0.1 adds 20. The floor
    // keeps a zero mass from dividing by zero.
    _rigid->SetVelocity(_rigid->Velocity() + impulse.XY() / std::max(_rigid->Mass(), 1e-4f));
    _lifeTime = LifeTime;
    Path = {transform().Position()};
}

void ArrowGhost::Update() {
    if (!IsActive) return;
    if (_lifeTime <= 0.f)
        Stop(false);
    else
        _lifeTime -= engine::Time::DeltaTime();
}

void ArrowGhost::FixedUpdate() {
    if (!_rigid) return;
    // Kept because the body's own velocity has already been changed by the time a collision is
    // reported.
    _lastFrameVelocity = _rigid->Velocity();
    engine::Vector3 at = transform().Position();
    if (IsActive && (Path.empty() || engine::Vector3::Distance(Path.back(), at) > PathStep))
        Path.push_back(at);
}

void ArrowGhost::OnCollision(const engine::Collision2D& c) {
    engine::GameObject* other = c.gameObject();
    if (!IsActive || !other || !_rigid) return;
    engine::Vector2 n = c.ContactCount() > 0 ? c.GetContact(0).Normal : engine::Vector2{};
    engine::Vector2 r = Arrow::Mirror(Arrow::Unit(_lastFrameVelocity), n);
    switch (other->Layer()) {
        case LevelLayers::Ricochet:
            // A slow bounce is raised to minVelocity: with the default 10, an incoming speed of 6
            // becomes 10 and 15 stays 15.
            _rigid->SetVelocity(r * std::max(_lastFrameVelocity.Magnitude(), minVelocity));
            break;
        case LevelLayers::DeflectAndDrop:
            _rigid->SetVelocity(r * _rigid->Velocity().Magnitude());
            Stop(false);
            break;
        case LevelLayers::Stick:
            Stop(true);
            break;
        default:
            break;
    }
}

void ArrowGhost::Stop(bool freeze) {
    IsActive = false;
    // Adds the end point even when it is closer than PathStep to the last one.
    Path.push_back(transform().Position());
    if (!freeze || !_rigid) return;
    _rigid->SetVelocity({});
    _rigid->SetBodyType(engine::RigidbodyType2D::Static);
    _rigid->SetSimulated(false);
}

}  // namespace game
