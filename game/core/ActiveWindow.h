#pragma once

#include <string>

namespace game {

// The class name of the window on top, or "None"; never creates the window manager.
std::string ActiveWindowName();

}  // namespace game
