#pragma once

#include <string>

#include "engine/core/World.h"

namespace app {

// The window or the headless frame, wherever the drawing layer keeps it.
bool ScreenshotsAvailable();
// Opens the window (or the headless frame); false with error set when it cannot.
bool OpenDisplay(engine::World& world, std::string& error);
// Draws the current frame if needed and writes it as a PNG; false with error set on failure.
bool SaveScreenshot(engine::World& world, const std::string& path, std::string& error);

}  // namespace app
