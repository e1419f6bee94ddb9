#pragma once

#include "engine/platform/CommandLine.h"

namespace app {

// Runs the game as the options say, headless or in a window; returns the process exit code
// (0 done, 1 a runtime failure, 2 a bad input file), having printed one line for a failure.
int RunGame(const engine::LaunchOptions& options);

}  // namespace app
