/*
 * Works out the data folder's path and readies it for a run. Chosen resolves the path afresh on
 * each call, so DataFolder and PrepareDataFolder follow the current world. PrepareDataFolder tests
 * the folder before it cleans up and recovers, since recovery itself writes and deletes files
 * there; the first failure makes the world's save writer read-only.
 */
#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

namespace {

std::string Chosen(const World* world = World::Current()) {
    if (world && !world->Options().dataDir.empty()) return world->Options().dataDir;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset; with no HOME either, the path is relative to the working
    // directory.
    if (xdg && *xdg) return std::string(xdg) + "/heartbow";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/heartbow";
}

}  // namespace

std::string DataFolderPath(const World& world) {
    return Chosen(&world);
}

std::string DataFolder() {
    std::string folder = Chosen();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error(Str(folder, ": could not create the data folder: ", ec.message()));
    return folder;
}

bool PrepareDataFolder(std::string& error) {
    std::string folder = Chosen();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Taken before is_directory reuses ec; 0 then means that creation reported no error, yet the
    // path is not a folder.
    int code = ec ? ec.value() : 0;
    if (ec || !std::filesystem::is_directory(folder, ec))
        error = folder + ": cannot create the data folder: " + (code ? ec.message() : "a file is in the way");
    else if (!AtomicFile::CanWriteIn(folder, error, &code))
        error = folder + ": cannot write in the data folder: " + error;
    else if (AtomicFile::RemoveLeftovers(folder); !SaveWriter::Recover(folder, error))
        code = EIO;
    else
        return true;
    // The game still plays, from what it can read, and saves nothing this run: the player is told.
    Log::Error(Str(error, "; playing without saving"));
    if (World* world = World::Current()) world->Saves().StartReadOnly(code ? code : ENOTDIR, error);
    return false;
}

}  // namespace engine
