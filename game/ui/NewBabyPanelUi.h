#pragma once

#include <string_view>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace game {

class LevelMaster;

// The "new baby" label: it pops up when a couple's kid is new to the collection, stays a second (every
// further new kid restarts that second) and shrinks away.
class NewBabyPanelUi : public engine::Component {
public:
    ENGINE_COMPONENT(NewBabyPanelUi)

    static constexpr const char* ShowState = "NewBabyAnimation";
    static constexpr const char* BackState = "NewBabyAnimationBack";

    void OnCreateKid(engine::GameObject* kid, bool old);
    void Hide();
    void HideTotal();
    // The label's two motions, by state name; an unknown name does nothing.
    void Play(std::string_view state);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_newKidLabel", &NewBabyPanelUi::_newKidLabel);
    }

private:
    void Start() override;

    engine::Ref<engine::GameObject> _newKidLabel;
    engine::Ref<LevelMaster> _master;
    engine::Subscription _createKid;
};

}  // namespace game
