/*
 * Binds a kid to a candidate tile and turns a press on it into the callback given to Init. Init
 * and Clear change the stored kid and record, then Show repaints the tile from them; the owner
 * sets check and dimming separately.
 */
#include "game/city/CityBuildSettlerItem.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/city/CityBuildCollectionItem.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CityBuildSettlerItem);

void CityBuildSettlerItem::Awake() {
    if (_button) _click = _button->OnClick.Subscribe([this] { OnClick(); });
}

void CityBuildSettlerItem::Init(const Profile::Kid& kid, const data::Couple* couple,
                                OnClickCallback callback) {
    _kid = kid;
    gameObject().Name = kid.Id;  // scripts and tests press a candidate by its kid
    _data = couple;
    _onClick = std::move(callback);
    Show();
}

void CityBuildSettlerItem::Clear() {
    _kid.reset();
    _data = nullptr;
    Show();
}

void CityBuildSettlerItem::Show() {
    // After Clear the look gets a null kid and a null record.
    KidTileLook{_noneColor, _background.Get(), _check.Get(), _unknown.Get(), _container.Get()}.Show(
        _kid ? &*_kid : nullptr, _data);
}

void CityBuildSettlerItem::Refresh() {
    Show();
}

void CityBuildSettlerItem::SetSelect(bool b) {
    if (_check) _check->SetActive(b);
}

void CityBuildSettlerItem::SetUnAble(bool b) {
    // True means full alpha and false dims to 0.25. Only the look changes: OnClick still reports a
    // dimmed tile.
    if (_canvasGroup) _canvasGroup->SetAlpha(b ? 1.f : 0.25f);
}

float CityBuildSettlerItem::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 1.f;
}

void CityBuildSettlerItem::OnClick() {
    if (_kid && _onClick) _onClick(*_kid);
}

}  // namespace game
