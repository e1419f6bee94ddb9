/*
 * Declares the walking kid and the tuning of its sway, hops and stops. Init ties the figure, the
 * mover and the trigger together; after that the citizen runs by itself through Update and the two
 * subscriptions.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleTrigger.h"
#include "game/city/WayPointMoving.h"

namespace game {

class LevelMasterCity;
class WayPointController;

// A kid living in the city: its figure walks the streets, hops and waddles, now and then stops for a jump
// or a rest at a way point, and stops for a chat with another citizen it bumps into.
class Citizen : public engine::Component {
public:
    ENGINE_COMPONENT(Citizen)

    std::string Id;

    // Without a model the citizen has no figure but still gets its mover; without a controller the
    // mover starts with no way point.
    void Init(LevelMasterCity* master, const std::string& id,
              const std::shared_ptr<const engine::Template>& model, WayPointController* controller,
              bool teleport);
    bool IsMove() const { return _moveController && _moveController->IsMoving; }
    bool IsCanStop() const;
    void OnReachPlace(WayPoint* p);
    void StayFor(int seconds);

    WayPointMoving* Mover() const { return _moveController.Get(); }
    engine::GameObject* Model() const { return _model.Get(); }
    // A moment of game time in seconds, not a remaining duration.
    double StopCoolDown() const { return _stopCoolDown; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_container", &Citizen::_container)
            .Field("_moveController", &Citizen::_moveController)
            .Field("_trigger", &Citizen::_trigger)
            .Field("_moveUpMaxSpeed", &Citizen::_moveUpMaxSpeed)
            .Field("_moveUpMaxAngle", &Citizen::_moveUpMaxAngle)
            .Field("_rotateXMaxSpeed", &Citizen::_rotateXMaxSpeed)
            .Field("_rotateXMaxAngle", &Citizen::_rotateXMaxAngle)
            .Field("_waitActionTime", &Citizen::_waitActionTime);
    }

private:
    void Hop(float seconds);
    void OnMeet(engine::CircleTrigger& other);

    // Parent of the figure. Swaying and hopping change its local pose, which leaves the citizen's
    // own transform untouched.
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::GameObject> _model;
    engine::Ref<WayPointMoving> _moveController;
    engine::Ref<engine::CircleTrigger> _trigger;
    // Multiplies seconds inside a sine, so 10 gives one bob about every 0.63 s.
    float _moveUpMaxSpeed = 10.f;
    // Used as a height in local units, not as an angle.
    float _moveUpMaxAngle = 0.2f;
    float _rotateXMaxSpeed = 10.f;
    // The largest sway, applied about the z axis.
    float _rotateXMaxAngle = 20.f;
    // Upper bound in seconds of the random cool-down drawn at Init and at every stop.
    float _waitActionTime = 15.f;
    double _stopCoolDown = 0.0;
    // Zero point of the sway's phase, set by Init and again by Start.
    double _startTime = 0.0;
    bool _hopping = false;
    // The handlers capture this, so the subscriptions are kept as members beside the state they
    // use.
    engine::Subscription _reach;
    engine::Subscription _meet;
    LevelMasterCity* _master = nullptr;
};

}  // namespace game
