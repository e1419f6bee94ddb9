/*
 * Declares an answer item that moves one way, from open to blocked. Init supplies the answer and
 * the callback, a tap passes both the item and the answer to that callback, and Select or Block
 * closes the item. Nothing here opens it again, so a new question needs new items.
 */
#pragma once

#include <functional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/data/MiniGame.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;

// One answer on the date: its icon and text; once chosen it shows whether it was right and takes no taps.
class MiniGame3Question : public engine::Component {
public:
    ENGINE_COMPONENT(MiniGame3Question)

    using Answer = data::CharacterMiniGameQuestion::QuestionAnswer;
    void Init(const Answer& answer, std::function<void(MiniGame3Question&, const Answer&)> onClick);
    void OnClick();
    void Select();
    // Closes the item without showing a mark, which suits the answers that were not chosen.
    void Block() { _blocked = true; }
    bool IsBlocked() const { return _blocked; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &MiniGame3Question::_root)
            .Field("_picture", &MiniGame3Question::_picture)
            .Field("_title", &MiniGame3Question::_title)
            .Field("_selectedOk", &MiniGame3Question::_selectedOk)
            .Field("_selectedNo", &MiniGame3Question::_selectedNo)
            .Field("_button", &MiniGame3Question::_button);
    }

private:
    void Awake() override;

    engine::Ref<engine::Transform> _root, _picture;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _selectedOk, _selectedNo;
    engine::Ref<ClickTweenerPlayUi> _button;
    engine::Subscription _tap;
    // A copy of its own, so the item does not depend on how long the caller's answer lives.
    Answer _answer;
    // Empty until Init has run, and a tap before that does nothing.
    std::function<void(MiniGame3Question&, const Answer&)> _onClick;
    bool _blocked = false;
};

}  // namespace game
