#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Set by tests on the frame thread, read by the save writer's.
std::atomic<AtomicFile::Fault> gFault = AtomicFile::Fault::None;
std::atomic<int> gFaultsLeft = 0;  // negative: every write
std::atomic<int> gFaultError = EIO;
std::atomic<int> gExitAfterRenames = 0;

// True when the injected fault is at this step; it fires as often as it was asked to.
bool Injected(AtomicFile::Fault step) {
    if (gFault != step) return false;
    if (gFaultsLeft > 0 && --gFaultsLeft == 0) gFault = AtomicFile::Fault::None;
    errno = gFaultError;
    return true;
}

std::string Folder(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        if (Injected(AtomicFile::Fault::Write)) return false;
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A write may accept just part of the data, so the loop goes on with the rest.
        content.remove_prefix(size_t(n));
    }
    return true;
}

}  // namespace

void AtomicFile::FailNextWrite(Fault fault) {
    FailWrites(fault, 1);
}

void AtomicFile::ExitAfterRenames(int count) {
    gExitAfterRenames = count;
}

void AtomicFile::FailWrites(Fault fault, int count, int error) {
    gFaultError = error;
    gFault = count == 0 ? Fault::None : fault;
    gFaultsLeft = count;
}

// Whether the file already holds exactly these bytes (then a save has nothing to do).
static bool Holds(const std::string& path, std::string_view content) {
    std::error_code ec;
    // Comparing sizes first avoids reading a file that cannot match; a missing file ends here too.
    if (std::filesystem::file_size(path, ec) != content.size() || ec) return false;
    std::string now;
    return ReadFile(path, now) && now == content;
}

namespace {

// "<file>.tmp<pid>-<n>", the name Write gives its temporary file, or ".write-probe<pid>", the start's
// test of the folder; 0 for any other name.
long TemporaryOwner(const std::string& name) {
    const std::string probe = ".write-probe";
    if (name.starts_with(probe) && name.size() > probe.size() && name.size() - probe.size() <= 9 &&
        name.find_first_not_of("0123456789", probe.size()) == std::string::npos)
        return std::stol(name.substr(probe.size()));
    size_t tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp == 0) return 0;
    size_t dash = name.find('-', tmp);
    if (dash == std::string::npos || dash == tmp + 4 || dash + 1 == name.size()) return 0;
    auto digits = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            if (name[i] < '0' || name[i] > '9') return false;
        return to - from <= 9;
    };
    if (!digits(tmp + 4, dash) || !digits(dash + 1, name.size())) return 0;
    return std::stol(name.substr(tmp + 4, dash - tmp - 4));
}

bool Running(long pid) {
    // Signal 0 only tests for existence. Errors other than ESRCH, such as lacking permission to
    // signal, count as running, so the file is kept.
    return pid == long(::getpid()) || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

bool AtomicFile::CanWriteIn(const std::string& folder, std::string& reason, int* code) {
    std::string probe = folder + "/.write-probe" + std::to_string(::getpid());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 || ::write(fd, "1", 1) != 1) {
        if (code) *code = errno;
        reason = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

int AtomicFile::RemoveLeftovers(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        long owner = TemporaryOwner(it->path().filename().string());
        // This process counts as running, so its own unfinished saves are spared.
        if (owner <= 0 || Running(owner)) continue;
        if (fs::remove(it->path(), ec)) {
            ++removed;
            Log::Info(Str(it->path().string(), ": removed the temporary file of an interrupted save"));
        }
        ec.clear();
    }
    return removed;
}

void AtomicFile::SyncFolderOf(const std::string& path) {
    int dir = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool AtomicFile::Write(const std::string& path, std::string_view content, std::string* line, int* code) {
    auto fail = [&](const char* step, int error) {
        std::string text = Str(path, ": could not ", step, ": ", std::strerror(error));
        if (code) *code = error;
        if (line)
            *line = std::move(text);
        else
            Log::Error(text);
        return false;
    };
    struct stat target {};
    if (::lstat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISLNK(target.st_mode)) {
        std::string text = Str(path, ": not a regular file, left as it is");
        if (code) *code = EEXIST;
        if (line)
            *line = std::move(text);
        else
            Log::Error(text);
        return false;
    }
    // A save of what is already there costs a read instead of two flushes to the disk.
    if (gFault == Fault::None && Holds(path, content)) return true;
    static std::atomic<unsigned> counter{0};
    std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail("write", errno);
    const char* step = nullptr;
    if (!WriteAll(fd, content))
        step = "write";
    else if (Injected(Fault::Sync) || ::fsync(fd) != 0)
        step = "flush";
    int error = errno;
    if (::close(fd) != 0 && !step) {
        step = "close";
        error = errno;
    }
    if (!step && (Injected(Fault::Rename) || ::rename(temp.c_str(), path.c_str()) != 0)) {
        step = "replace";
        error = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        return fail(step, error);
    }
    if (gExitAfterRenames > 0 && --gExitAfterRenames == 0) ::_exit(86);
    // The rename itself is durable only once the folder is flushed too.
    SyncFolderOf(path);
    return true;
}

bool ReadFile(const std::string& path, std::string& out, size_t maxSize) {
    // One open, one size and (nearly always) one read: content loads read some fifty files. A pipe
    // opens without waiting for a writer and is then refused as not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && size_t(info.st_size) <= maxSize;
    std::string text;
    if (ok) {
        text.resize(size_t(info.st_size) + 1);  // one byte over, so a file that grew is noticed
        size_t used = 0;
        for (;;) {
            if (used == text.size()) text.resize(text.size() * 2);
            const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            used += size_t(n);
            if (used > maxSize) {
                ok = false;
                break;
            }
        }
        text.resize(used);
    }
    ::close(fd);
    if (ok) out = std::move(text);
    return ok;
}

}  // namespace engine
