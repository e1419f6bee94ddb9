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
    static bool Write(const std::string& path, std::string_view content);

    // Whether a new file can be made in folder; false with the system's reason.
    static bool CanWriteIn(const std::string& folder, std::string& reason);
    // Removes, anywhere under folder, the temporary files of writes whose process no longer runs (a
    // crash or a kill between the write and the rename); returns how many went.
    static int RemoveLeftovers(const std::string& folder);

    // Lets a test make the next write fail at one step, as a full disk or a crash would.
    enum class Fault { None, Write, Sync, Rename };
    static void FailNextWrite(Fault fault);
    // The same for the next count writes, or for every write until it is called again with count 0 (a full
    // disk), when count is negative.
    static void FailWrites(Fault fault, int count);
};

// Reads a whole file; false when it is missing or unreadable (callers decide whether that is an error).
bool ReadFile(const std::string& path, std::string& out);

}  // namespace engine
