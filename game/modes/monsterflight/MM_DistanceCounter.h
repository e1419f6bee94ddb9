/*
 * Adds up distance only between StartCount, called on the bow's fire event, and StopCount, called
 * on the arrow's hit event. Update feeds the sum, and Show rounds it for the text.
 */
#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace game {

class MM_Arrow;
class MM_Bow;

// The distance flown, counted on screen from the shot to the arrow's stop.
class MM_DistanceCounter : public engine::Component {
public:
    ENGINE_COMPONENT(MM_DistanceCounter)

    void StartCount(MM_Arrow& arrow);
    void StopCount();
    float Value() const { return _value; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_bow", &MM_DistanceCounter::_bow)
            .Field("_view", &MM_DistanceCounter::_view)
            .Field("_multiplier", &MM_DistanceCounter::_multiplier);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show();

    engine::Ref<MM_Bow> _bow;
    engine::Ref<engine::Text> _view;
    float _multiplier = 1.f;
    // StartCount does not reset it, so another shot adds to the sum.
    float _value = 0.f;
    bool _active = false;
    engine::Ref<MM_Arrow> _arrow;
    engine::Subscription _fire, _hit;
    // Differs from the starting distance of 0, so the first Show writes "0M"; later the text is
    // set only when the rounded number changes.
    int _shown = -1;
};

}  // namespace game
