#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A circle on the ground (world x-z) for walkers that need no physics: two enabled triggers overlap while
// their centres are nearer than the sum of their radii. Each of the two hears OnTriggerEnter with the
// other when they start to overlap and OnTriggerExit when they stop (or one of them is disabled).
class CircleTrigger : public Component {
public:
    ENGINE_COMPONENT(CircleTrigger)

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    // Whether the two overlapped at the last check.
    bool IsTouching(const CircleTrigger& other) const;

    Event<CircleTrigger&> OnTriggerEnter;
    Event<CircleTrigger&> OnTriggerExit;

    void OnEnable() override;
    void OnDisable() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_radius", &CircleTrigger::_radius);
    }

private:
    friend class CircleTriggerSystem;
    float _radius = 0.5f;
    unsigned long _serial = 0;  // 0 while not registered
};

}  // namespace engine
