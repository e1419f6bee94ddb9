#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// The level's backdrop: on the first frame it dresses its holder with the sky of the level's style (or,
// outside a catalogue level, of the profile's current stage) and stretches it over the screen, again
// whenever the window changes size.
class Sky : public engine::Component {
public:
    ENGINE_COMPONENT(Sky)

    void Start() override;
    void LoadStyle(int style);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_stageSkies", &Sky::_stageSkies);
    }

private:
    void Fill();

    engine::Ref<engine::Transform> _stageSkies;
    engine::Subscription _resized;
    bool _loaded = false;  // a style loaded before the first frame wins over the level's
};

}  // namespace game
