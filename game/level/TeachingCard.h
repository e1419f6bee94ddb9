#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class ClickTweenerPlayUi;
class LevelMaster;

// The card the first level of an object or a special character opens with: its picture, its name and what
// it does in a line. It pauses play (the game's time and the start of play, so the bow waits) until the
// player taps it away.
class TeachingCard : public engine::Component {
public:
    ENGINE_COMPONENT(TeachingCard)

    // The name the card's button carries, which a stored solution presses.
    static constexpr const char* CloseButton = "ButtonGotIt";

    bool IsShown() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &TeachingCard::_root).Field("_button", &TeachingCard::_button);
    }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show();
    void Hide();

    engine::Ref<engine::GameObject> _root;
    engine::Ref<ClickTweenerPlayUi> _button;
    engine::Ref<LevelMaster> _master;
    bool _holding = false;
    bool _paused = false;
    engine::Subscription _awake;
    engine::Subscription _click;
};

}  // namespace game
