#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "game/level/CharacterMovement.h"
#include "game/services/AudioManager.h"

namespace game {

// A walker: it runs the way it faces, turns back at walls, hops up steps, and on landings or on reaching
// its partner's height decides whether to turn towards the partner. The counters make a walker that keeps
// missing its partner sometimes keep going, so it tries the other way round.
class CharacterMovementGround : public CharacterMovement {
public:
    ENGINE_COMPONENT(CharacterMovementGround)

    bool IsGrounded = false;

    void Move() override;
    void Move(int dir) override;
    void Stop() override;

    // The landing rule: nonzero means turn to the partner. 0 always turns, -1 never does.
    static int TurnTest(int counter, int limit);
    // Counts one more landing (or meeting) and answers whether to turn; a kept course moves the counter
    // further back each time.
    static bool CountTurn(int& counter, int& reverse, int limit);

    template <class B>
    static void Reflect(B& b) {
        CharacterMovement::Reflect(b);
        b.Field("_rotateOnLandLimit", &CharacterMovementGround::_rotateOnLandLimit)
            .Field("_rotateOnLoveRowLimit", &CharacterMovementGround::_rotateOnLoveRowLimit)
            .Field("_ignoreLightObstacles", &CharacterMovementGround::_ignoreLightObstacles);
    }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void TurnToPartner();
    bool SeesWall() const;
    float FacingX() const;
    void ResetCounters();

    int _rotateOnLandLimit = 3;
    int _rotateOnLoveRowLimit = 3;
    bool _ignoreLightObstacles = false;
    float _lastTimeSeeWall = 0.f;
    float _jumpCoolDown = 1.f;
    AudioManager::Track _track;
    int _rotateOnLand = 0;
    int _rotateOnLandReverse = 0;
    int _rotateOnLove = 0;
    int _rotateOnLoveReverse = 0;
    bool _rotateOnLoveWait = false;
    float _moveInAir = 0.f;
    engine::Subscription _onLove;
};

}  // namespace game
