#pragma once

#include <functional>
#include <optional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/core/Profile.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

namespace data {
class Couple;
}

class ClickTweenerPlayUi;

// One entry of the kid chooser: an owned kid's picture on its couple's colour (checked when it already
// stands on a spot), or the unknown mark of a kid not found yet.
class KindergartenPlacerUiItem : public engine::Component {
public:
    ENGINE_COMPONENT(KindergartenPlacerUiItem)

    using Callback = std::function<void(const Profile::Kid&)>;

    void Init(const std::optional<Profile::Kid>& kid, const data::Couple* couple, Callback onClick);
    // Runs the callback with the entry's kid; an empty entry does nothing.
    void OnClick();

    const std::optional<Profile::Kid>& Kid() const { return _kid; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_noneColor", &KindergartenPlacerUiItem::_noneColor)
            .Field("_background", &KindergartenPlacerUiItem::_background)
            .Field("_check", &KindergartenPlacerUiItem::_check)
            .Field("_unknown", &KindergartenPlacerUiItem::_unknown)
            .Field("_container", &KindergartenPlacerUiItem::_container)
            .Field("_button", &KindergartenPlacerUiItem::_button);
    }

protected:
    void Start() override;

private:
    engine::Color _noneColor = engine::Color::FromBytes(205, 191, 217);
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::GameObject> _unknown;
    engine::Ref<engine::Transform> _container;
    engine::Ref<ClickTweenerPlayUi> _button;
    Callback _onClick;
    std::optional<Profile::Kid> _kid;
    engine::Subscription _click;
};

}  // namespace game
