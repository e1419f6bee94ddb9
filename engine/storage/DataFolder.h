#pragma once

#include <string>

namespace engine {

// The game's private data folder: WorldOptions::dataDir (the --data-dir flag), else
// $XDG_DATA_HOME/heartbow, else ~/.local/share/heartbow. Created when first asked for; a folder that
// cannot be created is reported in one error line and still returned (writes there then fail loudly).
std::string DataFolder();

}  // namespace engine
