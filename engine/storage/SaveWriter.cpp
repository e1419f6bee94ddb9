/*
 * Queues file writes, deletions and appends, and applies them in batches on a worker thread, or
 * inside Flush when there is none. New entries join the waiting batch or the open transaction;
 * WriteFront takes the front batch and runs Apply with the mutex released. A transaction of
 * several files is first written to a journal, which Recover replays at the next start if the run
 * ended too early. Read and Exists ask the queued entries before the disk, so callers see their
 * own changes at once. _mutex guards the queue and the failure state, and failures wait there
 * until LogFailure reports them.
 */
#include "engine/storage/SaveWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

// How long a failed save waits before it is tried again (a flush or the end of the run tries at once).
constexpr auto kRetry = std::chrono::seconds(2);

// The player's words for why saves fail.
std::string PlayerWords(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "the device is full";
        case EROFS:
        case EACCES:
        case EPERM:
            return "the storage is read-only";
        default:
            return "the storage cannot be written";
    }
}

// A journal's file names are relative to the data folder and stay inside it.
bool InsideName(const std::string& name) {
    // Whole path parts are compared: "a..b" passes, while "saves/../x" is refused even though it
    // would stay inside.
    if (name.empty() || name.front() == '/') return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

bool RemoveFile(const std::string& path, int& error) {
    // A file that is already gone counts as deleted, so a retry or a journal replay can repeat the
    // step.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = errno;
        return false;
    }
    AtomicFile::SyncFolderOf(path);
    return true;
}

bool AppendFile(const std::string& path, const std::string& text, int& error) {
    constexpr int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW;
    int fd = ::open(path.c_str(), flags, 0644);
    // The folder is made only after an open has failed for want of it, so the usual append pays
    // for no folder check. The second open reports the error if that did not help.
    if (fd < 0 && errno == ENOENT) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        fd = ::open(path.c_str(), flags, 0644);
    }
    if (fd < 0) {
        error = errno;
        return false;
    }
    std::string_view rest = text;
    while (!rest.empty()) {
        ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so EIO stands in for it.
            error = n < 0 ? errno : EIO;
            ::close(fd);
            return false;
        }
        rest.remove_prefix(size_t(n));
    }
    ::close(fd);
    return true;
}

bool gWaitEachFrame = false;
std::function<void()> gAfterBatch;

}  // namespace

void SaveWriter::WaitEachFrame(bool wait, std::function<void()> after) {
    gWaitEachFrame = wait;
    gAfterBatch = std::move(after);
}

bool SaveWriter::WaitsEachFrame() {
    return gWaitEachFrame;
}

SaveWriter::SaveWriter(std::string dataFolder, bool threaded)
    : _folder(std::move(dataFolder)), _threaded(threaded) {
    if (_threaded) _thread = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
    // Closes nested transactions in one go: at depth 3 a single commit would only go down to 2 and
    // queue nothing.
    if (_depth > 0) {
        _depth = 1;
        CommitTransaction();
    }
    Flush();
    {
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

SaveWriter* SaveWriter::Current() {
    World* world = World::Current();
    return world ? &world->Saves() : nullptr;
}

void SaveWriter::Write(const std::string& path, std::string content) {
    Queue({path, Op::Write, std::move(content)});
}

void SaveWriter::Remove(const std::string& path) {
    Queue({path, Op::Remove, {}});
}

void SaveWriter::Append(const std::string& path, std::string text) {
    // Appends never join the journal (a replay would append twice); they are written in their turn.
    std::lock_guard lock(_mutex);
    if (_readOnly) return;
    // Goes to the waiting batch even while a transaction is open, so the text may reach the disk
    // before that transaction's files.
    Waiting().entries.push_back({path, Op::Append, std::move(text)});
}

// Keeps at most one write or removal per path in a batch: the newer entry takes the older one's
// place. Write a, write b, remove a becomes remove a, write b. Appends are added one after
// another, since each carries its own text.
void SaveWriter::Merge(Batch& batch, Entry entry) {
    if (entry.op != Op::Append)
        for (auto& e : batch.entries)
            if (e.op != Op::Append && e.path == entry.path) {
                e = std::move(entry);
                return;
            }
    batch.entries.push_back(std::move(entry));
}

SaveWriter::Batch& SaveWriter::Waiting() {
    // Whatever is not being written yet waits in one batch: two waiting changes merged are still each
    // whole, since the merged batch goes through the journal when either of them needed it.
    if (_queue.empty() || (_busy && _queue.size() == 1)) _queue.emplace_back();
    Batch& batch = _queue.back();
    // The batch is renumbered at each change: number 5 becomes 6 when another change joins, and a
    // Flush that waits for 6 ends only once that change is written too.
    batch.serial = _nextSerial++;
    // The caller adds its entry after this, so it must hold the mutex throughout; the worker
    // cannot look at the batch before the mutex is free.
    _wake.notify_one();
    return batch;
}

void SaveWriter::Queue(Entry entry) {
    std::lock_guard lock(_mutex);
    if (_readOnly) return;
    // Entries of an open transaction stay in _open, where the worker does not look, until
    // QueueOpen moves them over together.
    if (_depth > 0)
        Merge(_open, std::move(entry));
    else
        Merge(Waiting(), std::move(entry));
}

void SaveWriter::BeginTransaction() {
    std::lock_guard lock(_mutex);
    ++_depth;
}

void SaveWriter::CommitTransaction() {
    std::lock_guard lock(_mutex);
    // Only the outermost commit queues anything: depth 2 to 1 returns here, 1 to 0 goes on. A
    // commit without a begin is ignored.
    if (_depth == 0 || --_depth > 0) return;
    QueueOpen();
}

void SaveWriter::QueueOpen() {
    // Must come before Waiting, which would otherwise queue an empty batch and use up a number.
    if (_open.entries.empty()) return;
    Batch& batch = Waiting();
    // A single file needs no journal, as AtomicFile::Write already replaces it whole. The flag
    // stays set once an earlier transaction in the batch needed it.
    batch.transaction = batch.transaction || _open.entries.size() > 1;
    for (auto& e : _open.entries)
        Merge(batch, std::move(e));
    _open = {};
}

// The result points into a batch, so the caller must hold _mutex until it is done with the entry.
const SaveWriter::Entry* SaveWriter::Newest(const std::string& path) const {
    // The open transaction first, then the queue from its back.
    auto find = [&](const Batch& batch) -> const Entry* {
        for (auto it = batch.entries.rbegin(); it != batch.entries.rend(); ++it)
            if (it->op != Op::Append && it->path == path) return &*it;
        return nullptr;
    };
    const Entry* entry = find(_open);
    for (auto it = _queue.rbegin(); !entry && it != _queue.rend(); ++it)
        entry = find(*it);
    return entry;
}

bool SaveWriter::Read(const std::string& path, std::string& out) const {
    {
        std::lock_guard lock(_mutex);
        if (const Entry* entry = Newest(path)) {
            // A removal still in the queue reads as a missing file, although the old one may still
            // be on the disk.
            if (entry->op == Op::Remove) return false;
            out = entry->content;
            return true;
        }
    }
    // Read without the mutex, so a slow disk does not hold up the other users of the queue.
    return ReadFile(path, out, AtomicFile::kMaxSaveSize);
}

bool SaveWriter::Exists(const std::string& path) const {
    {
        std::lock_guard lock(_mutex);
        if (const Entry* entry = Newest(path)) return entry->op == Op::Write;
    }
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool SaveWriter::Flush() {
    std::unique_lock lock(_mutex);
    // The frame's own grouping is no promise to keep: only an explicit transaction still open waits.
    if (_depth <= 1) QueueOpen();
    // The highest number given out so far; once _applied reaches it, everything queued up to now
    // is written.
    const uint64_t target = _nextSerial - 1;
    // A failed try raises _failures and ends the wait below, so Flush returns false instead of
    // blocking while the disk stays full.
    const uint64_t failures = _failures;
    if (_threaded) {
        _retryNow = true;
        _wake.notify_one();
        _done.wait(lock, [&] { return _applied >= target || _failures > failures; });
    } else {
        Drain(lock);
    }
    const bool written = _applied >= target;
    // LogFailure locks _mutex itself, so holding on to it here would deadlock.
    lock.unlock();
    LogFailure();
    return written;
}

bool SaveWriter::Failed() const {
    std::lock_guard lock(_mutex);
    // Tells of the latest try: the next batch that succeeds sets _error back to 0, while
    // _failedEver stays set.
    return _error != 0;
}

std::string SaveWriter::PlayerReason() const {
    std::lock_guard lock(_mutex);
    return _playerReason.empty() ? PlayerWords(_error) : _playerReason;
}

std::string SaveWriter::SystemReason() const {
    std::lock_guard lock(_mutex);
    return _errorLine;
}

void SaveWriter::LogFailure() {
    std::lock_guard lock(_mutex);
    for (const auto& note : _notes)
        Log::Error(note);
    _notes.clear();
    if (_logged) return;
    Log::Error(_errorLine);
    _logged = true;
}

bool SaveWriter::TakeNotice() {
    std::lock_guard lock(_mutex);
    // True once in the writer's life, even if saving has recovered by the time it is asked.
    if (!_failedEver || _told) return false;
    _told = true;
    return true;
}

void SaveWriter::StartReadOnly(int error, const std::string& line, const std::string& playerReason) {
    std::lock_guard lock(_mutex);
    _playerReason = playerReason;
    // Zero means no failure, so an unknown error becomes EIO and Failed stays true.
    _error = error ? error : EIO;
    _errorLine = line;
    _failedEver = true;
    _readOnly = true;
}

// Entered and left with the mutex held, but lets go of it during the disk work. While _busy is
// set, Waiting opens a second batch instead of changing the one being written.
bool SaveWriter::WriteFront(std::unique_lock<std::mutex>& lock) {
    _busy = true;
    const Batch& batch = _queue.front();  // left alone by the frame thread while _busy
    lock.unlock();
    int error = 0;
    std::string line;
    bool ok = Apply(batch, error, line);
    lock.lock();
    _busy = false;
    if (ok) {
        // Runs with _mutex held and before _applied moves on, so a Flush has not returned yet; the
        // hook must not call writer methods that lock.
        if (gAfterBatch) gAfterBatch();
        _applied = batch.serial;
        _queue.pop_front();
        _error = 0;
    } else {
        // The failed batch stays at the front, so later batches cannot overtake it. If it is the
        // only one, new changes merge into it before the next try.
        if (_error == 0) _logged = false;  // the first failure of a run of them is logged
        _error = error ? error : EIO;
        _errorLine = line;
        _failedEver = true;
        ++_failures;
    }
    _done.notify_all();
    return ok;
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stop || !_queue.empty(); });
        if (_queue.empty()) return;  // stopping with nothing left
        if (WriteFront(lock)) continue;
        if (_stop) return;  // the last try at the end of the run failed too
        // A Flush made during the failed try was already answered through _failures, so its
        // request is dropped; one made from here on cuts the pause short.
        _retryNow = false;
        _wake.wait_for(lock, kRetry, [&] { return _stop || _retryNow; });
    }
}

void SaveWriter::Drain(std::unique_lock<std::mutex>& lock) {
    // Stops at the first failure, since the same batch would otherwise be tried again without end.
    while (!_queue.empty() && WriteFront(lock)) {
    }
}

bool SaveWriter::Apply(const Batch& batch, int& error, std::string& line) {
    const std::string journal = _folder + "/" + JournalName();
    // The journal must be complete on the disk before the first file changes. A kill before that
    // leaves all the old files; a kill after it, say between two files, is finished by Recover.
    if (batch.transaction && !AtomicFile::Write(journal, JournalText(batch), &line, &error)) return false;
    for (const Entry& e : batch.entries) {
        bool ok = true;
        if (e.op == Op::Write) {
            ok = AtomicFile::Write(e.path, e.content, &line, &error);
        } else if (e.op == Op::Remove) {
            ok = RemoveFile(e.path, error);
            if (!ok) line = Str(e.path, ": could not delete: ", std::strerror(error));
        } else if (int code = 0; !AppendFile(e.path, e.content, code)) {
            // Appended records (the analytics) are not the player's progress: they are dropped with a
            // line, and the saves behind them go on.
            std::lock_guard lock(_mutex);
            // Taking the mutex here works only because WriteFront released it before calling
            // Apply.
            _notes.push_back(Str(e.path, ": could not append: ", std::strerror(code), "; dropped"));
        }
        if (!ok) return false;
    }
    // Deleted last: while the journal exists, the next start replays it.
    if (batch.transaction && !RemoveFile(journal, error)) {
        line = Str(journal, ": could not delete: ", std::strerror(error));
        return false;
    }
    return true;
}

std::string SaveWriter::JournalText(const Batch& batch) const {
    nlohmann::json files = nlohmann::json::array();
    const std::string prefix = _folder + "/";
    for (const Entry& e : batch.entries) {
        // Names are stored relative to the folder, the form Recover needs: with folder "/d",
        // "/d/a.json" becomes "a.json".
        std::string name = e.path.starts_with(prefix) ? e.path.substr(prefix.size()) : e.path;
        if (e.op == Op::Write)
            files.push_back({{"file", name}, {"write", e.content}});
        else if (e.op == Op::Remove)
            files.push_back({{"file", name}, {"remove", true}});
    }
    return nlohmann::json{{"files", files}}.dump();
}

bool SaveWriter::Recover(const std::string& folder, std::string& error) {
    const std::string journal = folder + "/" + JournalName();
    std::string text;
    if (!ReadFile(journal, text, AtomicFile::kMaxSaveSize)) {
        std::error_code ec;
        // No journal is the usual case. One that exists but cannot be read stops recovery and is
        // left where it is.
        if (!std::filesystem::exists(journal, ec)) return true;
        error = journal + ": unreadable";
        return false;
    }
    // The journal was renamed into place whole, so a damaged one was not written by the game: it is kept
    // aside and the files stay as they are.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // The parse above throws nothing: bad text gives a discarded value, which fails is_object. The
    // whole list is checked before any file is touched.
    bool valid = doc.is_object() && doc.contains("files") && doc["files"].is_array();
    for (const auto& f : valid ? doc["files"] : nlohmann::json::array())
        valid = valid && f.is_object() && f.contains("file") && f["file"].is_string() &&
                InsideName(f["file"].get<std::string>()) &&
                ((f.contains("write") && f["write"].is_string()) || f.contains("remove"));
    if (!valid) {
        std::error_code ec;
        std::filesystem::rename(journal, journal + ".bad", ec);
        Log::Error(Str(journal, ": damaged save journal, set aside as ", JournalName(), ".bad"));
        return true;
    }
    int code = 0;
    // Writing the same content or deleting a missing file again changes nothing, so a replay that
    // is itself cut short can start over; the journal goes only after the last file.
    for (const auto& f : doc["files"]) {
        std::string path = folder + "/" + f["file"].get<std::string>();
        bool ok = f.contains("write") ? AtomicFile::Write(path, f["write"].get<std::string>(), &error, &code)
                                      : RemoveFile(path, code);
        if (!ok) {
            // AtomicFile::Write fills error itself while RemoveFile sets only code, so this counts
            // on error being empty on entry.
            if (error.empty()) error = Str(path, ": could not delete: ", std::strerror(code));
            return false;
        }
    }
    if (!RemoveFile(journal, code)) {
        error = Str(journal, ": could not delete: ", std::strerror(code));
        return false;
    }
    Log::Info(Str(folder, ": finished the save a stop had cut short"));
    return true;
}

// Groups the changes made during its lifetime; nested ones join the outermost. The writer is
// looked up once, here, so the object must not outlive the world, and without a world it does
// nothing.
SaveTransaction::SaveTransaction() : _writer(SaveWriter::Current()) {
    if (_writer) _writer->BeginTransaction();
}

SaveTransaction::~SaveTransaction() {
    if (_writer) _writer->CommitTransaction();
}

}  // namespace engine
