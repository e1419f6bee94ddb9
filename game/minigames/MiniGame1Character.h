/*
 * Declares a selectable character entry made of authored scene references and state set by Init.
 * The button's tap reaches OnClick, which calls the stored callback with this entry, so one
 * handler can serve several entries.
 */
#pragma once

#include <functional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/CharacterModelBase.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

namespace data {
class Character;
}

// One lonely character offered in game 1, shown as its model: it waves, and hops in love once picked.
class MiniGame1Character : public engine::Component {
public:
    ENGINE_COMPONENT(MiniGame1Character)

    void Init(const data::Character* c, std::function<void(MiniGame1Character&)> onClick);
    void OnClick();
    void Select();
    void DeSelect();
    const data::Character* Character() const { return _character; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_container", &MiniGame1Character::_container)
            .Field("_selected", &MiniGame1Character::_selected)
            .Field("_button", &MiniGame1Character::_button);
    }

private:
    void Awake() override;

    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<ClickTweenerPlayUi> _button;
    // Null until Init spawns a model. Without one, Select and DeSelect only switch the _selected
    // object.
    engine::Ref<CharacterModelBase> _model;
    // Not owned: the record has to outlive this entry.
    const data::Character* _character = nullptr;
    // May be empty, in which case a tap does nothing.
    std::function<void(MiniGame1Character&)> _onClick;
    engine::Subscription _tap;
};

}  // namespace game
