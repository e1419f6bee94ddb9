#pragma once

#include <string>

namespace engine {

// The game's private data folder: WorldOptions::dataDir (the --data-dir flag), else
// $XDG_DATA_HOME/heartbow, else ~/.local/share/heartbow. Created when first asked for; a folder that
// cannot be created is reported in one error line and still returned (writes there then fail loudly).
std::string DataFolder();

// The start of a run: creates the data folder, proves that a file can be written there, and removes the
// temporary files that saves cut short by a crash or a kill left behind. False with one line saying why
// the folder cannot be used.
bool PrepareDataFolder(std::string& error);

}  // namespace engine
