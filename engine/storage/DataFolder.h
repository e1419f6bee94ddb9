#pragma once

#include <string>

namespace engine {

class World;

// The game's private data folder: WorldOptions::dataDir (the --data-dir flag), else
// $XDG_DATA_HOME/heartbow, else ~/.local/share/heartbow. Created when first asked for; a folder that
// cannot be created is reported in one error line and still returned (writes there then fail loudly).
std::string DataFolder();
// The folder of that world, without making it.
std::string DataFolderPath(const World& world);

// The start of a run: creates the data folder, proves that a file can be written there, removes the
// temporary files that saves cut short by a crash or a kill left behind and finishes a transaction a kill
// cut (the save journal). False with one line saying why the folder cannot be used: the run then plays
// without saving (the world's save writer is read-only and says why).
bool PrepareDataFolder(std::string& error);

}  // namespace engine
