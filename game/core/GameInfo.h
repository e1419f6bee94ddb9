#pragma once

namespace game {

// The game's display name, shown in the window title.
const char* GameTitle();

}  // namespace game
