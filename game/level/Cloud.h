#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// The level's clouds: dressed once with the clouds of the level's style (style 0 outside a level).
class Cloud : public engine::Component {
public:
    ENGINE_COMPONENT(Cloud)

    void Start() override;
    // Works once; later calls are ignored.
    void LoadStyle(int style);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_stageCloud", &Cloud::_stageCloud);
        b.Field("_canStyleSet", &Cloud::_canStyleSet);
    }

private:
    engine::Ref<engine::Transform> _stageCloud;
    bool _canStyleSet = true;
};

}  // namespace game
