/*
 * Reads the scene's level style at start and, unless it is negative, has Apply search the changes
 * in list order.
 */
#include "game/level/LevelStyleSpriteChanger.h"

#include <algorithm>

#include "game/level/LevelStyle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelStyleSpriteChanger);

void LevelStyleSpriteChanger::Start() {
    if (int style = LevelStyle::SceneLevelStyle(); style >= 0) Apply(style);
}

bool LevelStyleSpriteChanger::Apply(int style) {
    auto change = std::find_if(_changes.begin(), _changes.end(), [style](const Change& c) {
        return std::find(c.Styles.begin(), c.Styles.end(), style) != c.Styles.end();
    });
    if (change == _changes.end()) return false;
    // A matching change without a renderer still ends the search and returns true.
    if (change->Render) change->Render->SetImage(change->Sprite);
    return true;
}

}  // namespace game
