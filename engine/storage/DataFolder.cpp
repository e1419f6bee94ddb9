/*
 * Picks the data folder afresh on every call and creates it if needed, keeping no state between
 * calls. DataFolder logs a failure and returns the path anyway. PrepareDataFolder stops at the
 * first failed check and hands back the reason.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

std::string Chosen() {
    World* world = World::Current();
    if (world && !world->Options().dataDir.empty()) return world->Options().dataDir;
    // A variable set to an empty string counts as unset.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/heartbow";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/heartbow";
}

}  // namespace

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
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        error = folder + ": cannot create the data folder: " + (ec ? ec.message() : "a file is in the way");
        return false;
    }
    if (!AtomicFile::CanWriteIn(folder, error)) {
        // CanWriteIn has put the system's reason in error, so it is wrapped in place with the
        // folder's name.
        error = folder + ": cannot write in the data folder: " + error;
        return false;
    }
    AtomicFile::RemoveLeftovers(folder);
    return true;
}

}  // namespace engine
