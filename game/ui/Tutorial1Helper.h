#pragma once

#include "game/ui/TutorialHelper.h"

namespace engine {
class Image;
}

namespace game {

// The aiming tutorial's overlay: "pull" until the bow is fully drawn, then "release"; a gauge fills with
// the draw. It goes once the first arrow strikes.
class Tutorial1Helper : public TutorialHelper {
public:
    ENGINE_COMPONENT(Tutorial1Helper)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_cupidon", &Tutorial1Helper::_cupidon)
            .Field("_fill", &Tutorial1Helper::_fill)
            .Field("_fillContainer", &Tutorial1Helper::_fillContainer)
            .Field("_animFill", &Tutorial1Helper::_animFill)
            .Field("_releaseLabel", &Tutorial1Helper::_releaseLabel)
            .Field("_pullLabel", &Tutorial1Helper::_pullLabel)
            .Field("_tutorial", &Tutorial1Helper::_tutorial)
            .Field("_destroyRest", &Tutorial1Helper::_destroyExtra);
    }

private:
    void Update() override;

    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::GameObject> _fillContainer;
    engine::Ref<engine::GameObject> _animFill;
    engine::Ref<engine::GameObject> _releaseLabel;
    engine::Ref<engine::GameObject> _pullLabel;
};

}  // namespace game
