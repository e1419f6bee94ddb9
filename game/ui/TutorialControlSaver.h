#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Cupidon;

// Keeps the aiming direction the player used for a tutorial shot as the saved control type, and (where the
// scene sets _choiceUi) tells the player once which direction that is.
class TutorialControlSaver : public engine::Component {
public:
    ENGINE_COMPONENT(TutorialControlSaver)

    void OnFire();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_choiceUi", &TutorialControlSaver::_choiceUi);
    }

private:
    void Start() override;
    void ShowChoice(bool reverse);

    // A canvas with "Bubble/Sling" and "Bubble/Towards", one line each; the one that was chosen is shown.
    std::shared_ptr<const engine::Template> _choiceUi;
    engine::Ref<Cupidon> _cupidon;
    engine::Ref<engine::GameObject> _choice;
    engine::Subscription _fire;
};

}  // namespace game
