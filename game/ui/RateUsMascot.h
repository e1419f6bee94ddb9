#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// The rate-us window's pig: a few faces drawn as shapes, one per reaction state, and a little motion for
// each. CrossFade blends from the face shown to the named one and starts that state's motion.
class RateUsMascot : public engine::Component {
public:
    ENGINE_COMPONENT(RateUsMascot)

    static constexpr const char* Idle = "PigReactionIdleAnimation";
    static constexpr const char* Reaction4 = "PigReaction4Animation";
    static constexpr const char* Reaction5 = "PigReaction5Animation";

    // Blends to the state over the given real seconds; an unknown state is refused with an error line.
    void CrossFade(const std::string& state, float seconds);
    // Shows the state at once.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return _current; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_body", &RateUsMascot::_body)
            .Field("_idle", &RateUsMascot::_idle)
            .Field("_reaction4", &RateUsMascot::_reaction4)
            .Field("_reaction5", &RateUsMascot::_reaction5);
    }

private:
    void Awake() override;
    void OnDisable() override;
    engine::CanvasGroup* Face(const std::string& state) const;
    void StartMotion(const std::string& state);
    void StopMotion();

    engine::Ref<engine::Transform> _body;  // what moves: the whole pig
    engine::Ref<engine::CanvasGroup> _idle;
    engine::Ref<engine::CanvasGroup> _reaction4;
    engine::Ref<engine::CanvasGroup> _reaction5;
    std::string _current = Idle;
    engine::Vector3 _restPosition;
    bool _rested = false;
};

}  // namespace game
