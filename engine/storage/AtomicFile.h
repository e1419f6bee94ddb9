#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that never leave half a file: the content goes to a temporary file beside the
// target, is flushed to the disk, and replaces the target in one rename. Every file the engine writes
// goes through here.
class AtomicFile {
public:
    // False with one error line when any step fails; the old file is then untouched and no temporary
    // file is left behind. A file that already holds exactly the content is left as it is.
    // With line (and code) given, a failure is told there instead of logged (the save writer's thread
    // logs nothing itself). A target that exists and is not a regular file (a device, a pipe, a folder)
    // is refused, never replaced.
    static bool Write(const std::string& path, std::string_view content, std::string* line = nullptr,
                      int* code = nullptr);
    // Makes a finished rename or removal in path's folder durable.
    static void SyncFolderOf(const std::string& path);
    // No save the game writes comes near this; a larger file in the data folder is refused unread.
    static constexpr size_t kMaxSaveSize = size_t(8) << 20;

    // Whether a new file can be made in folder; false with the system's reason.
    static bool CanWriteIn(const std::string& folder, std::string& reason, int* code = nullptr);
    // Removes, anywhere under folder, the temporary files of writes whose process no longer runs (a
    // crash or a kill between the write and the rename); returns how many went.
    static int RemoveLeftovers(const std::string& folder);

    // Lets a test make the next write fail at one step, as a full disk or a crash would.
    enum class Fault { None, Write, Sync, Rename };
    static void FailNextWrite(Fault fault);
    // The same for the next count writes, or for every write until it is called again with count 0 (a full
    // disk), when count is negative; the failing step reports error (EIO, or ENOSPC for a full disk).
    static void FailWrites(Fault fault, int count, int error = 5);
    // Makes the process end at once (as a kill would) right after its next count renames; for the kill
    // tests, in a child process. 0 turns it off.
    static void ExitAfterRenames(int count);
};

// Reads a whole regular file of at most maxSize bytes; false when it is missing, unreadable, not a regular
// file (a pipe is never waited on) or larger (callers decide whether that is an error).
bool ReadFile(const std::string& path, std::string& out, size_t maxSize = size_t(-1));

}  // namespace engine
