#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LevelMaster;

// The card that opens a new stage: its title and a small picture of the stage's look, shown for two
// seconds on the first group level of a stage the player has not seen yet; play starts after it.
class StageCompleteUi : public engine::Component {
public:
    ENGINE_COMPONENT(StageCompleteUi)

    static constexpr const char* PreviewFolder = "Game/Prefabs/StagePreview/Stage";
    static constexpr const char* FallbackPreview = "Game/Prefabs/Sky/Sky1";
    static constexpr float ShowTime = 2.f;

    void Show();
    void Hide();
    bool IsShown() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_container", &StageCompleteUi::_container)
            .Field("_root", &StageCompleteUi::_root)
            .Field("_defaultContainer", &StageCompleteUi::_defaultContainer)
            .Field("_defaultTitle", &StageCompleteUi::_defaultTitle);
    }

private:
    void Awake() override;
    void Start() override;
    void ShowPreview(int style);

    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::GameObject> _defaultContainer;
    engine::Ref<engine::Text> _defaultTitle;
    engine::Ref<LevelMaster> _master;
    engine::Subscription _awakeGame;
};

}  // namespace game
