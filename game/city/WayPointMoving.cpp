/*
 * Walks an object from way point to way point. Update moves it towards _target at a steady speed
 * and calls Reach on arrival, which picks the next point or starts a rest. _passedWaypoints both
 * steers the walker away from points it has visited and counts the stretch until the next rest.
 * Pauses are made by setting _stopTimer ahead of the game clock, which Update checks first.
 */
#include "game/city/WayPointMoving.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/city/WayPointController.h"
#include "game/level/AnimationSinMove.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WayPointMoving);

namespace {
// A turn sharper than this makes the walker pause before it goes on.
constexpr float kSharpTurnDegrees = 30.f;
constexpr double kTurnRest = 0.5;
constexpr int kNextPathMin = 50;
constexpr int kNextPathMaxExclusive = 200;
constexpr float kHairStep = 1e-3f;

double Now() {
    return engine::Time::GameTimePrecise();
}

// Compares the directions from the last position to the reached point and to the next one. From
// (0,0,0) through (1,0,0) to (1,0,1) the angle is 45 degrees, above the limit of 30. Points too
// close together have no direction and count as straight.
bool IsSharpTurn(engine::Vector3 from, engine::Vector3 reached, engine::Vector3 next) {
    engine::Vector3 a = reached - from;
    engine::Vector3 b = next - from;
    float la = a.Magnitude(), lb = b.Magnitude();
    if (la < 1e-5f || lb < 1e-5f) return false;
    float c = std::clamp(engine::Vector3::Dot(a, b) / (la * lb), -1.f, 1.f);
    return std::acos(c) * 180.f / 3.14159265f > kSharpTurnDegrees;
}
}  // namespace

void WayPointMoving::Awake() {
    // The upper bound is exclusive and at least 2, so the first stretch has a length of 1 or more.
    _pathLength = engine::Random::Range(1, std::max(2, _maxPathLength));
    _prevPos = transform().Position();
}

void WayPointMoving::Init(LevelMasterCity* master, WayPointController* controller, WayPoint* wayPoint,
                          bool teleport) {
    _master = master;
    _controller = controller;
    _target = wayPoint;
    if (teleport && wayPoint) transform().SetPosition(wayPoint->transform().Position());
    // Read after the teleport, so the first turn is not measured from the old position.
    _prevPos = transform().Position();
    // The figure's own bobbing would fight the walk's hop.
    for (AnimationSinMove* bob : gameObject().GetComponentsInChildren<AnimationSinMove>(true))
        engine::Destroy(bob);
}

void WayPointMoving::Update() {
    IsMoving = false;
    if (Now() < _stopTimer) return;
    WayPoint* target = _target.Get();
    if (!target) {
        // A walker without a target spends this frame only choosing one; despite its name, the
        // call returns the farthest way point.
        if (_controller) _target = _controller->GetClosesWayPoint(transform().Position());
        return;
    }
    IsMoving = true;
    engine::Vector3 position = transform().Position();
    engine::Vector3 to = target->transform().Position() - position;
    float remaining = to.Magnitude();
    float step = _speed * engine::Time::DeltaTime();
    // Snaps onto the point instead of overshooting. This also takes the case of standing exactly
    // on it, where the division below would be by zero.
    if (step >= remaining) {
        transform().SetPosition(target->transform().Position());
        Reach(*target);
    } else {
        transform().SetPosition(position + to * (step / remaining));
    }
    if (IsMoving) {
        // The target is read again because Reach may have replaced it. Only the first child is
        // turned, so the walker's own transform keeps its rotation.
        if (WayPoint* heading = _target.Get(); heading && transform().ChildCount() > 0) {
            engine::Transform* body = transform().GetChild(0);
            engine::Vector3 e = body->LocalEulerAngles();
            bool leftOfTarget = transform().Position().x < heading->transform().Position().x;
            body->SetLocalEulerAngles({e.x, leftOfTarget ? 0.f : 180.f, e.z});
        }
        // A step of a hair (what rounding leaves before a way point) says nothing of the way the walker
        // came: the turn at the point is measured from the last real step.
        if ((transform().Position() - position).SqrMagnitude() > kHairStep * kHairStep) _prevPos = position;
    }
}

void WayPointMoving::Reach(WayPoint& reached) {
    std::vector<WayPoint*>& candidates = _candidates;
    candidates.clear();
    for (const auto& n : reached.Neighborhoods)
        if (WayPoint* p = n.Get();
            p && std::find(_passedWaypoints.begin(), _passedWaypoints.end(), p) == _passedWaypoints.end())
            candidates.push_back(p);
    if (int(_passedWaypoints.size()) < _pathLength) {
        // At a dead end the memory is wiped and all neighbours are allowed again, even the one
        // just left. This also restarts the count towards the next rest.
        if (candidates.empty()) {
            _passedWaypoints.clear();
            for (const auto& n : reached.Neighborhoods)
                if (WayPoint* p = n.Get()) candidates.push_back(p);
        }
        WayPoint* next = candidates.empty()
                             ? nullptr
                             : candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
        _passedWaypoints.push_back(&reached);
        if (next && IsSharpTurn(_prevPos, reached.transform().Position(), next->transform().Position()))
            _stopTimer = Now() + kTurnRest;
        // Null when the point has no live neighbours; the next active Update then asks the
        // controller for a target.
        _target = next;
    } else {
        // The target stays the same here, so after the rest Update reaches this point again and,
        // with the memory empty, picks a neighbour. Later stretches are 50 to 199 long.
        _pathLength = engine::Random::Range(kNextPathMin, kNextPathMaxExclusive);
        _passedWaypoints.clear();
        _stopTimer = Now() + engine::Random::Range(1, std::max(2, _stopMaxTime));
    }
    // Listeners run last, when the new target and any pause are already set.
    OnReachWayPointEvent.Invoke(&reached);
}

}  // namespace game
