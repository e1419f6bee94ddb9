#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/ui/TweenerData.h"

namespace game {

// Plays a motion on an object as it first shows up (a badge that pops, an arrow that bobs) and again on
// Activate.
class TweenerUi : public engine::Component {
public:
    ENGINE_COMPONENT(TweenerUi)

    void Activate();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_data", &TweenerUi::_data).Field("_transform", &TweenerUi::_transform);
    }

private:
    void Start() override { Activate(); }
    void OnDestroy() override;

    std::shared_ptr<const TweenerData> _data;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace game
