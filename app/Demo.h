#pragma once

#include "engine/platform/CommandLine.h"

namespace app {

// Plays the first levels of the catalogue headless with their stored solutions, printing what happens
// (shots, couples, kids, the result) and writing a screenshot of each level's end into options.demo.
// Returns the process exit code: 0 when every level played was won.
int RunDemo(const engine::LaunchOptions& options);

}  // namespace app
