#include "game/city/WayPointController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WayPointController);

void WayPointController::Awake() {
    // A controller with way points below it runs that network alone (the football pitch keeps its own);
    // one without takes every way point of the scene.
    _wayPoints = gameObject().GetComponentsInChildren<WayPoint>(true);
    if (_wayPoints.empty()) _wayPoints = engine::World::Get().FindObjectsOfType<WayPoint>(true);
}

WayPoint* WayPointController::RandomWayPoint() const {
    if (_wayPoints.empty()) return nullptr;
    return _wayPoints[size_t(engine::Random::Range(0, int(_wayPoints.size())))];
}

WayPoint* WayPointController::GetClosesWayPoint(engine::Vector3 place) const {
    WayPoint* best = nullptr;
    float bestDistance = -1.f;
    for (WayPoint* p : _wayPoints) {
        if (!p->IsAlive()) continue;
        float d = (p->transform().Position() - place).SqrMagnitude();
        if (d > bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

}  // namespace game
