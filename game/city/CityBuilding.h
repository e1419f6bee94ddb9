#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

class BuildPlace;
class ClickTweenerPlayUi;
class LevelMasterCity;

// The little cloud over a build place: once a building stands there it shows how many kids live in it and
// a button that opens the settle window; a full building shows nothing.
class CityBuilding : public engine::Component {
public:
    ENGINE_COMPONENT(CityBuilding)

    void Init(engine::Canvas& canvas, LevelMasterCity& master, BuildPlace& place);
    void UpdateSettlers();
    void OnBuild();
    void OnSettle();
    void OnClick();

    BuildPlace* Place() const { return _buildPlace.Get(); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_cloud", &CityBuilding::_cloud)
            .Field("_cloudText", &CityBuilding::_cloudText)
            .Field("_button", &CityBuilding::_button);
    }

private:
    void Awake() override;
    void LateUpdate() override;
    void SubscribeSettle();
    void FollowPlace();

    engine::Ref<BuildPlace> _buildPlace;
    engine::Ref<LevelMasterCity> _master;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GameObject> _cloud;
    engine::Ref<engine::Text> _cloudText;
    engine::Ref<ClickTweenerPlayUi> _button;

    engine::Subscription _click, _build, _settle;
};

}  // namespace game
