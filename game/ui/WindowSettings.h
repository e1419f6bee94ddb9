#pragma once

namespace game {

// Options of one Show call of the window manager (reached as WindowManager::WindowSettings).
struct WindowSettings {
    // While the window is the current one, the game is paused.
    bool Pause = false;
    // Carried with the window; nothing reads it.
    bool Sound = false;
};

}  // namespace game
