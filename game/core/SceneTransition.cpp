#include "game/core/SceneTransition.h"

namespace game {

void SceneTransition::Show() {
    _splash = !_firstLoad;
    _firstLoad = true;
}
void SceneTransition::FadeIn(float) {}
void SceneTransition::FadeOut(float) {}
void SceneTransition::Close() {}
void SceneTransition::ClearWindows() {}

}  // namespace game
