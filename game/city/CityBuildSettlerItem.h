/*
 * Declares the tile for a kid who can be picked in the settle window. The owner calls Init with a
 * kid, its catalogue record and a callback, then steers the look through SetSelect and SetUnAble.
 * The tile makes no choice itself: a press only passes the kid on, and the owner decides what
 * becomes checked.
 */
#pragma once

#include <functional>
#include <optional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/core/Profile.h"
#include "game/core/data/Couples.h"

namespace engine {
class CanvasGroup;
class Image;
class Transform;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;

// A kid that may move into the building being settled: its picture, a check while it is chosen, and dimmed
// once the choice is complete without it.
class CityBuildSettlerItem : public engine::Component {
public:
    ENGINE_COMPONENT(CityBuildSettlerItem)

    using OnClickCallback = std::function<void(const Profile::Kid&)>;

    void Init(const Profile::Kid& kid, const data::Couple* couple, OnClickCallback callback);
    void Clear();
    void SetSelect(bool b);
    void SetUnAble(bool b);
    void Refresh();
    void OnClick();

    // The check object's own active flag is the selection state, so there is no separate bool to
    // keep in step. A tile without a check object always reads as not selected.
    bool IsSelected() const { return _check && _check->ActiveSelf(); }
    const std::optional<Profile::Kid>& Kid() const { return _kid; }
    float Alpha() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_noneColor", &CityBuildSettlerItem::_noneColor)
            .Field("_background", &CityBuildSettlerItem::_background)
            .Field("_check", &CityBuildSettlerItem::_check)
            .Field("_unknown", &CityBuildSettlerItem::_unknown)
            .Field("_container", &CityBuildSettlerItem::_container)
            .Field("_canvasGroup", &CityBuildSettlerItem::_canvasGroup)
            .Field("_button", &CityBuildSettlerItem::_button);
    }

private:
    void Awake() override;
    void Show();

    engine::Color _noneColor;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::GameObject> _unknown;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<ClickTweenerPlayUi> _button;

    // A copy taken in Init, so later changes to the profile, such as a new Place, do not show
    // here.
    std::optional<Profile::Kid> _kid;
    OnClickCallback _onClick;
    // Borrowed, not owned: the record has to outlive its use by this tile.
    const data::Couple* _data = nullptr;
    engine::Subscription _click;
};

}  // namespace game
