/*
 * Runs two independent loops for its players. The ball goes from Select to the holder's TakeBall,
 * whose Update later calls Pass, and the end of the flight calls Select for the receiver. Running
 * is a chain of tweens in which each finished leg starts the next through MoveRandom.
 */
#include "game/city/CivilianBehaviourFootballController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/city/CivilianBehaviurFootball.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CivilianBehaviourFootballController);

namespace {
CivilianBehaviurFootball* FootballOf(Civilian& civilian) {
    return civilian.gameObject().GetComponent<CivilianBehaviurFootball>();
}
}  // namespace

void CivilianBehaviourFootballController::OnAdd(Civilian& civilian) {
    StartBehaviour<CivilianBehaviurFootball>(civilian);
    // The behaviour must be attached first, because Select looks it up on the civilian. Only a
    // player who joins while nobody is selected gets the ball this way.
    if (!_selector) Select(civilian);
}

void CivilianBehaviourFootballController::Select(Civilian& civilian) {
    // Recorded even if the ball or the behaviour is missing and the hand-over below is skipped.
    _selector = &civilian;
    CivilianBehaviurFootball* behaviour = FootballOf(civilian);
    CivilianToyFootball* ball = _ball.Get();
    if (!behaviour || !ball) return;
    ball->Bind(behaviour->transform());
    behaviour->TakeBall(*ball);
}

void CivilianBehaviourFootballController::Pass(Civilian& from) {
    // The holder keeps the ball on each early return here, so its Update asks again next frame,
    // for instance until a second player joins.
    if (Civilians.size() < 2) return;
    std::vector<Civilian*> others;
    for (Civilian* c : Civilians)
        if (c != &from && c->IsAlive()) others.push_back(c);
    if (others.empty()) return;
    Civilian* to = others[size_t(engine::Random::Range(0, int(others.size())))];
    CivilianBehaviurFootball* receiver = FootballOf(*to);
    CivilianToyFootball* ball = _ball.Get();
    if (!receiver || !ball) return;
    engine::Log::Info("Pass");
    if (CivilianBehaviurFootball* passer = FootballOf(from)) passer->DropBall();
    engine::Ref<Civilian> target = to;
    engine::Ref<CivilianBehaviourFootballController> game = this;
    // The kick aims at where the receiver stands now, though that player keeps running. The
    // callback runs later, so it holds references and tests both before using them.
    ball->Pass(to->transform().Position(), [game, target] {
        if (game && target) game->Select(*target);
    });
}

void CivilianBehaviourFootballController::MoveRandom(Civilian& civilian) {
    WayPointController* points = _waypointController.Get();
    WayPoint* next = points ? points->RandomWayPoint() : nullptr;
    // With no way point to go to, the chain of runs ends here.
    if (!next) return;
    engine::Transform& t = civilian.transform();
    engine::Ref<Civilian> runner = &civilian;
    engine::Ref<CivilianBehaviourFootballController> game = this;
    // Each leg lasts RunTime, 4 seconds, whatever its length, so a distant point means a faster
    // run.
    engine::DOMove(t, next->transform().Position(), RunTime)
        .SetTarget(t)
        .SetLink(civilian)
        .OnComplete([game, runner] {
            if (game && runner) game->MoveRandom(*runner);
        });
}

}  // namespace game
