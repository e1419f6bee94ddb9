// A whole play of Level12, from the load to the win window, frame by frame, in a fresh data folder each
// run: the worst frame and the 99th percentile, with the saves the play makes (its kids, the win), and
// how many of the disk flushes the frame thread itself waited for (the save writer should take them all).
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>

#include "benchmarks/Bench.h"
#include "engine/input/Input.h"
#include "engine/storage/SaveWriter.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelReplay.h"

namespace {

namespace fs = std::filesystem;

pthread_t gFrameThread = pthread_self();
std::atomic<long> gFrameThreadSyncs = 0;
std::atomic<long> gSyncs = 0;

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[size_t(q * double(v.size() - 1) + 0.5)];
}

}  // namespace

// Every flush to the disk the game makes comes through here (the benchmark binary's own definition wins
// over the C library's); the count says which thread waited for it.
extern "C" int fsync(int fd) {
    ++gSyncs;
    if (pthread_equal(pthread_self(), gFrameThread)) ++gFrameThreadSyncs;
    return int(::syscall(SYS_fsync, fd));
}

BENCH(WholePlay) {
    bench::Row frame{"headless frame over a whole Level12 play (load to win window)", "us"};
    frame.goal = "median, worst";
    bench::Row p99{"  its 99th percentile, per play", "us"};
    p99.goal = "<=500us";
    bench::Row mean{"  its mean, per play", "us"};
    bench::Row syncs{"disk flushes the frame thread waited for, per play", "n"};
    syncs.goal = "0";
    syncs.limitName = "disk flushes of the play's saves, all threads";
    std::vector<engine::InputAction> script;
    std::string error;
    engine::ReadInputScript(std::string(HEARTBOW_CONTENT_DIR "/solutions/Level12.json"), script, error);
    gFrameThread = pthread_self();
    for (int run = 0; run < 5; ++run) {
        const fs::path data = fs::temp_directory_path() / ("heartbow-bench-play-" + std::to_string(run));
        std::error_code ec;
        fs::remove_all(data, ec);
        const long framesSyncs = gFrameThreadSyncs, allSyncs = gSyncs;
        std::vector<double> times;
        {
            game::LevelReplay play("Level12", data.string(), script);
            if (!play.Loaded()) {
                frame.figure.error = "level missing";
                break;
            }
            // The frames the player sees: the aim, the shots, the walk, the couples, the win window's
            // arrival.
            double end = 0.0;
            for (int i = 0; i < 60 * 40; ++i) {
                auto t = bench::TimeEach(1, [&] { play.Step(); });
                times.push_back(t[0]);
                game::LevelMaster* master = play.Master();
                if (master && master->IsEnd && end == 0.0) end = play.Time() + 3.0;
                if (end > 0.0 && play.Time() >= end) break;
            }
            if (!play.Won()) frame.figure.error = "the stored solution no longer wins";
            syncs.figure.values.push_back(double(gFrameThreadSyncs - framesSyncs));
            play.World().Saves().Flush();
            syncs.limit.values.push_back(double(gSyncs - allSyncs));
        }
        frame.figure.values.insert(frame.figure.values.end(), times.begin(), times.end());
        p99.figure.values.push_back(Quantile(times, 0.99));
        double sum = 0.0;
        for (double t : times)
            sum += t;
        mean.figure.values.push_back(sum / double(times.size()));
        fs::remove_all(data, ec);
    }
    rows.push_back(std::move(frame));
    rows.push_back(std::move(p99));
    rows.push_back(std::move(mean));
    rows.push_back(std::move(syncs));
}
