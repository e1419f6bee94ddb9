#pragma once

#include "engine/content/Reflection.h"
#include "game/city/CivilianBehaviourController.h"
#include "game/city/CivilianToyFootball.h"
#include "game/city/WayPointController.h"

namespace game {

// A game of football among its civilians: each runs between the pitch's way points, and whoever holds the
// ball passes it on after a while to a random other player.
class CivilianBehaviourFootballController : public CivilianBehaviourController {
public:
    ENGINE_COMPONENT(CivilianBehaviourFootballController)

    static constexpr float RunTime = 4.f;

    // The civilian takes the ball.
    void Select(Civilian& civilian);
    // The holder kicks the ball to a random other player (nothing with fewer than two).
    void Pass(Civilian& from);
    // Runs the civilian to a random way point of the pitch, and on from there, for ever.
    void MoveRandom(Civilian& civilian);

    Civilian* Selector() const { return _selector.Get(); }
    CivilianToyFootball* Ball() const { return _ball.Get(); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_waypointController", &CivilianBehaviourFootballController::_waypointController)
            .Field("_ball", &CivilianBehaviourFootballController::_ball);
    }

protected:
    void OnAdd(Civilian& civilian) override;

private:
    engine::Ref<WayPointController> _waypointController;
    engine::Ref<CivilianToyFootball> _ball;
    engine::Ref<Civilian> _selector;
};

}  // namespace game
