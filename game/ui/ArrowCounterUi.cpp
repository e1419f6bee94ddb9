/*
 * Builds the icon row when the level starts and drops one list entry per shot. Start listens for
 * the level's start event, whose handler creates the icons and only then subscribes to the bow.
 */
#include "game/ui/ArrowCounterUi.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameMaster.h"
#include "game/core/Utils.h"
#include "game/core/data/Settings.h"
#include "game/level/Bow.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelMaster.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ArrowCounterUi);

void ArrowCounterUi::Start() {
    _master = LevelMaster::Instance();
    _arrows.clear();
    if (_master) _gameStart = _master->OnStartGameEvent.Subscribe([this] { OnGameStart(); });
}

void ArrowCounterUi::OnGameStart() {
    auto* db = GameMaster::Instance()->Data();
    const auto* settings = db ? db->LoadData<data::Settings>() : nullptr;
    Cupidon* cupidon = _master ? _master->GetCupidon() : nullptr;
    Bow* bow = cupidon ? cupidon->GetBow() : nullptr;
    // An arrow limit of -1 means unlimited. In that case, or when anything needed is absent, the
    // counter hides and never listens for shots.
    if (!settings || !settings->EnableArrowLimit() || !bow || cupidon->ArrowLimit() == -1 || !_arrowPrefab ||
        !_arrowTransform) {
        gameObject().SetActive(false);
        return;
    }
    for (int i = 0; i < cupidon->ArrowLimit(); ++i)
        _arrows.emplace_back(engine::Instantiate(_arrowPrefab, _arrowTransform.Get()));
    _fire = bow->OnFireEvent.Subscribe([this] { OnFire(); });
}

void ArrowCounterUi::OnFire() {
    // Shots beyond the last icon are ignored.
    if (_arrows.empty()) return;
    engine::Ref<engine::GameObject> icon = _arrows.front();
    // Removed before the shrinking ends, so a quick second shot takes the next icon. With a limit
    // of 3, one shot leaves a count of 2 while all three icon objects stay in the row.
    _arrows.erase(_arrows.begin());
    // The icon keeps its place in the row; only its picture goes.
    if (engine::GameObject* picture =
            icon ? Utils::GetChildObject(&icon->transform(), PictureChild) : nullptr)
        engine::DOScale(picture->transform(), 0.f, 0.5f);
}

}  // namespace game
