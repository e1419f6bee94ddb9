#pragma once

#include "engine/content/Reflection.h"
#include "game/city/CivilianBehaviour.h"
#include "game/city/CivilianToyFootball.h"

namespace game {

class CivilianBehaviourFootballController;

// A civilian's part in the football game: it runs about the pitch and passes the ball on once it has held
// it for a while.
class CivilianBehaviurFootball : public CivilianBehaviour {
public:
    ENGINE_COMPONENT(CivilianBehaviurFootball)

    void Init(Civilian& owner, CivilianBehaviourController& controller) override;
    void TakeBall(CivilianToyFootball& ball);
    void DropBall() { _ball = nullptr; }
    bool HasBall() const { return bool(_ball); }
    double OwnBallTimeEnd() const { return _ownBallTimeEnd; }

    void Start() override;
    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_ownBallTime", &CivilianBehaviurFootball::_ownBallTime);
    }

private:
    float _ownBallTime = 5.f;
    double _ownBallTimeEnd = 0.0;
    engine::Ref<CivilianToyFootball> _ball;
    CivilianBehaviourFootballController* _controller = nullptr;
};

}  // namespace game
