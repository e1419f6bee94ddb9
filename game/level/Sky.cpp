/*
 * Puts a style's sky on a holder transform and keeps it filling the main camera's view. Start
 * picks a style only when LoadStyle has not run yet. LoadStyle dresses the holder and, if that
 * succeeds, calls Fill at once and again on each output size change.
 */
#include "game/level/Sky.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameMaster.h"
#include "game/core/Profile.h"
#include "game/level/LevelStyle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Sky);

void Sky::Start() {
    if (_loaded) return;
    int style = LevelStyle::SceneLevelStyle();
    if (style < 0) style = GameMaster::Instance()->GetProfile().Get<ProfileVariableType::CurrentStage>();
    LoadStyle(style);
}

void Sky::LoadStyle(int style) {
    // Set before dressing, so even a style that fails to load keeps Start from picking another.
    _loaded = true;
    engine::Transform* holder = _stageSkies ? _stageSkies.Get() : &transform();
    if (!LevelStyle::Dress(*holder, LevelStyle::ResourcePath(LevelStyle::SkyBase, style, true))) return;
    Fill();
    auto* render = gameObject().GetWorld()->FindSystem<engine::RenderSystem>();
    if (render && !_resized.Active())
        _resized = render->OutputSizeChanged.Subscribe([this](int, int) { Fill(); });
}

void Sky::Fill() {
    engine::Transform* holder = _stageSkies ? _stageSkies.Get() : &transform();
    auto* sprite = holder->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    auto* camera = engine::Camera::Main();
    if (sprite && camera) LevelStyle::FillScreen(*sprite, *camera);
}

}  // namespace game
