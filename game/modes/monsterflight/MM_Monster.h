#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// A giant monster of the flight, keeping its distance ahead of the arrow until the next one takes over.
// An arrow through it turns it red, and it stays red in every later attempt of the run.
class MM_Monster : public engine::Component {
public:
    ENGINE_COMPONENT(MM_Monster)

    // The names of the monsters hit in this run of the game (kept by the running world).
    static std::vector<std::string>& ShootingMonsters();

    float StopCameraDistance = 0.f;  // kept from the design; nothing reads it
    float StopMovingAwayFromArrowDistance = 500.f;

    void ShowHit();
    bool IsHit() const { return _hit; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("StopCameraDistance", &MM_Monster::StopCameraDistance)
            .Field("StopMovingAwayFromArrowDistance", &MM_Monster::StopMovingAwayFromArrowDistance);
    }

private:
    void Start() override;

    bool _hit = false;
};

// The hit of a monster or the boss: the first sprite among its children turns pure red.
void TintFirstSpriteRed(engine::GameObject& go);

}  // namespace game
