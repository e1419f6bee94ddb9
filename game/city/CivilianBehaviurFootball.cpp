/*
 * Plays one footballer: Start sets the player running, TakeBall starts the holding time, and
 * Update asks the controller to pass once that time is up.
 */
#include "game/city/CivilianBehaviurFootball.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/city/CivilianBehaviourFootballController.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CivilianBehaviurFootball);

void CivilianBehaviurFootball::Init(Civilian& owner, CivilianBehaviourController& controller) {
    CivilianBehaviour::Init(owner, controller);
    // Any other kind of controller gives null here, and then the player neither runs nor passes.
    _controller = dynamic_cast<CivilianBehaviourFootballController*>(&controller);
}

void CivilianBehaviurFootball::Start() {
    if (!Owner) return;
    Owner->CurrentBehaviour = this;
    if (_controller) _controller->MoveRandom(*Owner);
}

void CivilianBehaviurFootball::TakeBall(CivilianToyFootball& ball) {
    _ball = &ball;
    _ownBallTimeEnd = engine::Time::GameTimePrecise() + _ownBallTime;
    engine::Log::Info("Get");
}

void CivilianBehaviurFootball::Update() {
    if (!_ball || !_controller || !Owner) return;
    // The end time is not renewed here, so a pass that finds no receiver is tried again every
    // frame.
    if (engine::Time::GameTimePrecise() < _ownBallTimeEnd) return;
    _controller->Pass(*Owner);
}

}  // namespace game
