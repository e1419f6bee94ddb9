#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/city/WayPoint.h"

namespace game {

class LevelMasterCity;
class WayPointController;

// Walks its object along the way-point network: from point to point to a random neighbour not yet passed
// on this walk, resting on sharp turns and after every walk.
class WayPointMoving : public engine::Component {
public:
    ENGINE_COMPONENT(WayPointMoving)

    engine::Event<WayPoint*> OnReachWayPointEvent;

    void Init(LevelMasterCity* master, WayPointController* controller, WayPoint* wayPoint, bool teleport);
    // Stands still until the game clock reaches time.
    void StopUntil(double time) { _stopTimer = time; }

    bool IsMoving = false;
    WayPoint* Target() const { return _target.Get(); }
    int PathLength() const { return _pathLength; }
    const std::vector<WayPoint*>& PassedWaypoints() const { return _passedWaypoints; }
    double StopTimer() const { return _stopTimer; }
    float Speed() const { return _speed; }

    void Awake() override;
    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_speed", &WayPointMoving::_speed)
            .Field("_stopMaxTime", &WayPointMoving::_stopMaxTime)
            .Field("_maxPathLength", &WayPointMoving::_maxPathLength);
    }

private:
    void Reach(WayPoint& reached);

    float _speed = 2.f;
    int _stopMaxTime = 5;
    int _maxPathLength = 50;
    engine::Ref<WayPoint> _target;
    std::vector<WayPoint*> _passedWaypoints;
    std::vector<WayPoint*> _candidates;  // kept between arrivals, so an arrival allocates nothing
    int _pathLength = 1;
    double _stopTimer = 0.0;
    engine::Vector3 _prevPos;
    LevelMasterCity* _master = nullptr;
    WayPointController* _controller = nullptr;
};

}  // namespace game
