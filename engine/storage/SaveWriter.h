#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Takes the game's saves off the frame: writes, removals and appends queue here and a thread of the
// world's puts them on the disk in order. Repeated writes of a file that are still waiting are merged,
// the files' newest content is read back from the queue at once, and a transaction (several files that
// must change together) goes through a journal: the journal is written and renamed first, so a kill at
// any moment leaves, at the next start, all of the transaction (Recover replays it) or none of it. A
// write that fails stays queued and is retried; the frame side is told once (Failed, Notice).
class SaveWriter {
public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kThreaded = false;
#else
    static constexpr bool kThreaded = true;
#endif

    // Without a thread of its own (a web page has none), what is queued is written at each Flush, which
    // the world then calls at the end of every frame.
    explicit SaveWriter(std::string dataFolder, bool threaded = kThreaded);
    ~SaveWriter();  // writes what is queued (one more try when the disk failed), then stops
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The running world's writer; null when no world runs (the call then goes straight to the disk).
    static SaveWriter* Current();

    // Whole-file replace of path (through AtomicFile), removal, and appending a piece of text.
    void Write(const std::string& path, std::string content);
    void Remove(const std::string& path);
    void Append(const std::string& path, std::string text);

    // What the game wrote last to path, queued or on the disk: false when the file is (or will be) gone.
    bool Read(const std::string& path, std::string& out) const;
    bool Exists(const std::string& path) const;

    // Between Begin and Commit every write joins one transaction; they nest, the outermost commits. The
    // world makes each frame one (so a purchase, a build or a win, made in one frame, is whole).
    void BeginTransaction();
    void CommitTransaction();

    // Waits until everything queued so far is on the disk; false when the disk refused it (one more try
    // is made first). Pausing, quitting and a scene change call it.
    bool Flush();

    // Whether saves are failing (or the data folder could not be written at the start), and why in a
    // player's words ("the device is full") and in the system's (for the log and the exit line).
    bool Failed() const;
    std::string PlayerReason() const;
    std::string SystemReason() const;
    // Called on the frame thread (at the end of each frame and by Flush): logs a failure the writer found
    // since the last call, once for each time saves start failing.
    void LogFailure();
    // True once, the first time this run that saves fail: the game then tells the player.
    bool TakeNotice();
    // Marks the folder unwritable from the start: the game then plays without saving (writes are
    // dropped, what was written is still read back from the game's own caches).
    void StartReadOnly(int error, const std::string& line, const std::string& playerReason = "");

    // Replays (or, when damaged, sets aside) the journal a kill left in folder. False with the reason
    // when it could not be applied.
    static bool Recover(const std::string& folder, std::string& error);
    static std::string JournalName() {
        return ".journal";
    }

    // For the kill tests: every frame waits for its saves, and after is called on the writer's thread
    // once each batch is on the disk (the frame thread waits meanwhile). Off with false and null.
    static void WaitEachFrame(bool wait, std::function<void()> after = nullptr);
    static bool WaitsEachFrame();
    // Whether the frame must write the saves itself (no thread, or a kill test).
    bool WritesEachFrame() const {
        return !_threaded || WaitsEachFrame();
    }

private:
    enum class Op { Write, Remove, Append };
    struct Entry {
        std::string path;
        Op op = Op::Write;
        std::string content;
    };
    struct Batch {
        std::vector<Entry> entries;
        bool transaction = false;
        uint64_t serial = 0;
    };

    void Queue(Entry entry);
    Batch& Waiting();  // the batch new saves join, with _mutex held
    void QueueOpen();  // hands the gathered transaction to the writer, with _mutex held
    const Entry* Newest(const std::string& path) const;  // with _mutex held
    static void Merge(Batch& batch, Entry entry);
    void Run();
    // Writes the front batch with _mutex held through lock (released while writing); false when it failed.
    bool WriteFront(std::unique_lock<std::mutex>& lock);
    void Drain(std::unique_lock<std::mutex>& lock);  // writes the queue on this thread
    // Puts one batch on the disk; false with the errno and line of the step that failed.
    bool Apply(const Batch& batch, int& error, std::string& line);
    std::string JournalText(const Batch& batch) const;

    const std::string _folder;
    const bool _threaded;
    mutable std::mutex _mutex;
    std::condition_variable _wake, _done;
    std::deque<Batch> _queue;  // the front one is being written while _busy
    Batch _open;               // the transaction being gathered
    int _depth = 0;
    bool _busy = false;
    bool _stop = false;
    bool _retryNow = false;
    uint64_t _nextSerial = 1;
    uint64_t _applied = 0;   // every batch up to this serial is on the disk
    uint64_t _failures = 0;  // attempts that failed, for Flush to see one more
    int _error = 0;          // errno of the last failure; 0 while saves work
    std::string _errorLine;
    std::string _playerReason;        // set when the system's error says it badly
    std::vector<std::string> _notes;  // appends dropped, logged by the frame thread
    bool _failedEver = false, _told = false, _logged = true;
    bool _readOnly = false;
    std::thread _thread;
};

// Gathers the saves of one change that touches several files into one transaction for its lifetime.
class SaveTransaction {
public:
    SaveTransaction();
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

private:
    SaveWriter* _writer;
};

}  // namespace engine
