#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/zombie/SceneEventZS.h"

namespace game {

// The zombie round's start and end signals, and the way back into the meta loop afterwards. What each
// signal sets going is scene data.
class ZombieShootingGameManager : public engine::Component, public ICallableZS {
public:
    ENGINE_COMPONENT(ZombieShootingGameManager)

    SceneEventZS GameStarted;
    SceneEventZS GameEnded;

    void StartGame();
    void StopGame();
    void ContinuePhase();
    bool IsStarted() const { return _started; }
    bool IsEnded() const { return _ended; }
    bool Call(const std::string& operation) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("GameStarted", &ZombieShootingGameManager::GameStarted)
            .Field("GameEnded", &ZombieShootingGameManager::GameEnded)
            .Field("_startDelay", &ZombieShootingGameManager::_startDelay);
    }

private:
    void Awake() override;
    void Start() override;
    engine::Routine StartAfterTitle();

    float _startDelay = 2.f;  // the title picture's show; -1: the scene starts the round itself
    bool _started = false;
    bool _ended = false;
    bool _continued = false;
};

}  // namespace game
