/*
 * Chooses the cloud resource for the scene's style and dresses the clouds with it at most once.
 */
#include "game/level/Cloud.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/level/LevelStyle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Cloud);

void Cloud::Start() {
    // A negative style is raised to 0, so -1 loads style 0.
    if (_canStyleSet) LoadStyle(std::max(0, LevelStyle::SceneLevelStyle()));
}

void Cloud::LoadStyle(int style) {
    if (!_canStyleSet) return;
    _canStyleSet = false;
    LevelStyle::Dress(_stageCloud ? *_stageCloud : transform(),
                      LevelStyle::ResourcePath(LevelStyle::CloudBase, style, true));
}

}  // namespace game
