#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/Cloud.h"
#include "game/level/Sky.h"
#include "game/level/TileController.h"

namespace game {

// Authoring aid: dresses a scene in a chosen style whatever level it belongs to, so a style can be looked
// at on its own. The clouds dress only once, so they are dressed when this is created, before their own
// first frame; sky and tiles on the first frame, after their own (put this after them in the scene).
class CustomStyleSetter : public engine::Component {
public:
    ENGINE_COMPONENT(CustomStyleSetter)

    void Awake() override;
    void Start() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_stageStyle", &CustomStyleSetter::_stageStyle);
        b.Field("_sky", &CustomStyleSetter::_sky);
        b.Field("_cloud", &CustomStyleSetter::_cloud);
        b.Field("_tileController", &CustomStyleSetter::_tileController);
    }

private:
    int _stageStyle = 0;
    engine::Ref<Sky> _sky;
    engine::Ref<Cloud> _cloud;
    engine::Ref<TileController> _tileController;
};

}  // namespace game
