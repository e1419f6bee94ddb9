#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class MM_SpeedLineSpawner;

// A streak of air rushing past the camera; it hides itself after a while and waits to be shown again.
class MM_SpeedLine : public engine::Component {
public:
    ENGINE_COMPONENT(MM_SpeedLine)
    static constexpr float LifeTime = 5.f;

    float Speed = 0.f;
    engine::Ref<MM_SpeedLineSpawner> Spawner;

    template <class B>
    static void Reflect(B&) {}

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    engine::Routine HideRoutine();
};

}  // namespace game
