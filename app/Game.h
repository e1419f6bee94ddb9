#pragma once

#include "engine/platform/CommandLine.h"

namespace app {

// Runs the game as the options say, headless or in a window; returns the process exit code
// (0 done, 1 a runtime failure, 2 a bad input file), having printed one line for a failure.
int RunGame(const engine::LaunchOptions& options);

// In a page, tells the page that the run ended with this exit code (main returns there while the frames
// are still to come, so the end comes this way); returns the code.
int TellPage(int code);

}  // namespace app
