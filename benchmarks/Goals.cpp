// The figures the game is held to: a drawn frame, a level load, the start and the download, each beside the
// nearest thing to its limit measured in the same run (the headless frame is WholePlayBench.cpp's).
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "benchmarks/Bench.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SaveWriter.h"
#include "game/level/LevelReplay.h"

namespace {

namespace fs = std::filesystem;

// The busiest shipped level: two couples, walls of every surface and the archer.
constexpr const char* kLevel = "Level12";
// Each figure plays in a data folder of its own, made empty for it.
std::string DataDir() {
    return bench::FreshDataDir("data");
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program and returns its wall time in microseconds, or a negative number when it failed.
double TimeProcess(const std::vector<std::string>& args, std::string* out = nullptr) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return -1.0;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], 1);
        close(pipeFd[0]);
        close(pipeFd[1]);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFd[1]);
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0)
        text.append(buf, size_t(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (out) *out = text;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? us : -1.0;
}

// Drops the content's files from the page cache (their pages are clean, so the kernel lets go of them
// without root), so the next read of each comes from the disk.
void EvictContent() {
    for (auto& e : fs::recursive_directory_iterator(HEARTBOW_CONTENT_DIR)) {
        if (!e.is_regular_file()) continue;
        int fd = open(e.path().c_str(), O_RDONLY);
        if (fd < 0) continue;
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

// A returning player's data folder: Level11 won by its stored shots, its saves on the disk.
std::string ReturningPlayer() {
    std::string dir = bench::FreshDataDir("returning");
    std::vector<engine::InputAction> script;
    std::string error;
    engine::ReadInputScript(HEARTBOW_CONTENT_DIR "/solutions/Level11.json", script, error);
    game::LevelReplay play("Level11", dir, script, false, "", false);
    play.RunUntilEnd(30.0);
    play.RunUntil(play.Time() + 3.0);  // the win window's saves
    play.World().Saves().Flush();
    return play.Won() ? dir : "";
}

// Loads: each run in a fresh process (the first load in it is the cold one, the second the warm one) with a
// fresh data folder: empty for a new player, a copy of a returning player's for a returning one.
BENCH(Load) {
    bench::Row cold{"level load Level12, cold, new player (empty data folder)", "ms"};
    cold.goal = "<=5ms";
    cold.limitName = "read and parse Level12.json alone";
    bench::Row evicted{"  the same, content evicted from the page cache", "ms"};
    evicted.goal = "<=5ms";
    evicted.limitName = "read and parse Level12.json alone, evicted";
    bench::Row returning{"level load Level12, cold, returning player's new level", "ms"};
    returning.goal = "<=3ms";
    returning.limitName = "read and parse Level12.json alone";
    bench::Row warm{"level load Level12, warm (second in the process)", "ms"};
    warm.goal = "<=1.5ms";
    warm.limitName = "read and parse Level12.json alone";
    bench::Row memory{"peak memory of a process that loads Level12 twice", "MB"};
    std::string self = bench::BinaryDir() + "/heartbow_bench";
    const std::string profile = ReturningPlayer();
    if (profile.empty()) returning.figure.error = "Level11's stored solution no longer wins";
    enum Kind { New, Evicted, Returning };
    for (int run = 0; run < 20; ++run) {
        for (Kind kind : {New, Evicted, Returning}) {
            bench::Row& row = kind == New ? cold : kind == Evicted ? evicted : returning;
            if (!row.figure.error.empty()) continue;
            std::string data = bench::FreshDataDir("load");
            if (kind == Returning) fs::copy(profile, data, fs::copy_options::recursive);
            std::vector<std::string> args{self, "--child-load", kLevel, data};
            if (kind == Evicted) args.push_back("--evict");
            std::string out;
            double peak = 0, parse = 0, first = 0, second = 0;
            if (TimeProcess(args, &out) < 0) {
                row.figure.error = "the loading process failed";
                continue;
            }
            if (std::sscanf(out.c_str(), "%lf %lf %lf %lf", &parse, &first, &second, &peak) != 4) {
                row.figure.error = "the loading process printed no figures";
                continue;
            }
            row.limit.values.push_back(parse);
            row.figure.values.push_back(first);
            if (kind != New) continue;
            memory.figure.values.push_back(peak);
            warm.figure.values.push_back(second);
        }
    }
    warm.limit = cold.limit;
    if (!cold.figure.error.empty()) warm.figure.error = memory.figure.error = cold.figure.error;
    rows.push_back(std::move(cold));
    rows.push_back(std::move(evicted));
    rows.push_back(std::move(returning));
    rows.push_back(std::move(warm));
    rows.push_back(std::move(memory));
}

// A virtual X display for the windowed start, killed when it goes out of scope.
struct VirtualDisplay {
    pid_t pid = -1;
    std::string name;  // ":N", empty when Xvfb could not start
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the display's number once it takes connections.
        char buf[32] = {};
        ssize_t n = read(fds[0], buf, sizeof buf - 1);
        close(fds[0]);
        if (n > 0) name = ":" + std::string(buf, size_t(n - (buf[n - 1] == '\n' ? 1 : 0)));
    }
    ~VirtualDisplay() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

// The start of the game beside the bare SDL program: headless (neither writes a picture: that would be
// PNG encoding timed on both sides), and with a window on a virtual display, both opening the audio device
// on SDL's dummy driver (the same for both; this machine has no sound card).
BENCH(Start) {
    bench::Row headless{"process start to first frame, headless, no PNG", "ms"};
    headless.goal = "<=1.5x";
    headless.limitName = "bare SDL program: init, one software frame";
    bench::Row windowed{"process start to first frame, window under Xvfb", "ms"};
    windowed.goal = "<=1.3x";
    windowed.limitName = "bare SDL window with video and audio, one frame";
    std::string game = std::string(HEARTBOW_BINARY_DIR) + "/heartbow";
    std::string bare = bench::BinaryDir() + "/bare_sdl";
    // Twenty starts of each, in turns; `how` names the way in the error of one that fails.
    auto timeStarts = [&](bench::Row& row, std::vector<std::string> gameArgs,
                          std::vector<std::string> bareArgs, const std::string& how) {
        gameArgs.insert(gameArgs.begin(), game);
        bareArgs.insert(bareArgs.begin(), bare);
        for (int run = 0; run < 20; ++run) {
            std::vector<std::string> args = gameArgs;
            args.insert(args.end(), {"--data-dir", DataDir()});
            double g = TimeProcess(args);
            double b = TimeProcess(bareArgs);
            if (g < 0 || b < 0) {
                row.figure.error = (g < 0 ? "heartbow failed" : "bare_sdl failed") + how;
                break;
            }
            row.figure.values.push_back(g / 1000.0);
            row.limit.values.push_back(b / 1000.0);
        }
        rows.push_back(std::move(row));
    };
    timeStarts(headless, {"--headless", "--frames", "1"}, {}, "");

    VirtualDisplay display;
    if (display.name.empty()) {
        windowed.figure.error = "Xvfb did not start (scripts/common.sh lists it among BENCH_PACKAGES)";
        rows.push_back(std::move(windowed));
        return;
    }
    setenv("DISPLAY", display.name.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    timeStarts(windowed, {"--frames", "1"}, {"--window"}, " in a window");
    unsetenv("DISPLAY");
    unsetenv("SDL_AUDIODRIVER");
}

std::uintmax_t TreeSize(const fs::path& dir) {
    std::uintmax_t total = 0;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

// The output of a command, empty when it could not run.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            text.append(buf, n);
        pclose(p);
    }
    return text;
}

// The C and C++ runtime every phone has (or the toolchain links in): not counted as added.
bool Runtime(const std::string& lib) {
    for (const char* name : {"libc.so", "libm.so", "libstdc++", "libgcc_s", "ld-linux", "libpthread",
                             "libdl.so", "librt.so", "linux-vdso"})
        if (lib.rfind(name, 0) == 0) return true;
    return false;
}

// The shared libraries the binary needs (its own list, and everything they need in turn), the runtime left
// out, with the bytes of their files.
void SharedLibraries(const std::string& binary, std::vector<bench::Row>& rows) {
    std::map<std::string, std::string> paths;
    std::set<std::string> needed;
    // "libSDL2-2.0.so.0 => /lib/x86_64-linux-gnu/libSDL2-2.0.so.0 (0x...)"
    auto listNeeds = [&](const std::string& file) {
        std::istringstream ldd(Output("ldd '" + file + "' 2>/dev/null"));
        for (std::string line; std::getline(ldd, line);) {
            std::istringstream words(line);
            std::string name, arrow, path;
            if (words >> name >> arrow >> path && arrow == "=>" && !Runtime(name)) paths[name] = path;
        }
    };
    listNeeds(binary);
    // The mixing library is opened with the sound device rather than linked (engine/audio/Audio.cpp), so
    // the binary's own list leaves it out; a phone build carries it all the same.
    for (const char* opened : {"libSDL2_mixer-2.0.so.0"}) {
        void* handle = dlopen(opened, RTLD_LAZY);
        link_map* map = nullptr;
        if (handle && dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map) {
            paths[opened] = map->l_name;
            needed.insert(opened);
            listNeeds(map->l_name);
        }
        if (handle) dlclose(handle);
    }
    std::istringstream elf(Output("readelf -d '" + binary + "' 2>/dev/null"));
    for (std::string line; std::getline(elf, line);) {
        auto at = line.find("Shared library: [");
        if (at == std::string::npos) continue;
        std::string name = line.substr(at + 17, line.find(']', at) - at - 17);
        if (!Runtime(name)) needed.insert(name);
    }
    bench::Row direct{"  shared libraries it needs, not in it (" + std::to_string(needed.size()) + " files)",
                      "MB"};
    bench::Row all{"  with what those need in turn on Debian (" + std::to_string(paths.size()) + " files)",
                   "MB"};
    double directBytes = 0, allBytes = 0;
    std::string names;
    for (auto& [name, path] : paths) {
        std::error_code ec;
        double bytes = double(fs::file_size(fs::canonical(path, ec), ec));
        if (ec) continue;
        allBytes += bytes;
        if (!needed.count(name)) continue;
        directBytes += bytes;
        names += " " + name;
    }
    bench::Note(
        "The shared libraries a phone build adds (the binary's own list and the mixer it opens, C/C++ "
        "runtime left out):" +
        names);
    if (paths.empty()) {
        direct.figure.error = all.figure.error = "ldd found no libraries";
    } else {
        direct.figure.values.push_back(directBytes / 1e6);
        all.figure.values.push_back(allBytes / 1e6);
    }
    rows.push_back(std::move(direct));
    rows.push_back(std::move(all));
}

BENCH(Download) {
#ifdef HEARTBOW_PHYSICS3D
    bench::Row row{"release binary plus content, monster mode in", "MB"};
#else
    bench::Row row{"release binary plus content, WITHOUT the monster mode", "MB"};
#endif
    row.goal = "<=6MB";
    std::error_code ec;
    const std::string binaryPath = std::string(HEARTBOW_BINARY_DIR) + "/heartbow";
    auto binary = fs::file_size(binaryPath, ec);
    if (ec) {
        row.figure.error = "no release binary";
        rows.push_back(std::move(row));
        return;
    }
    // The shipped content: everything but the levels' stored solutions, which only the checker reads.
    auto content = TreeSize(HEARTBOW_CONTENT_DIR) - TreeSize(fs::path(HEARTBOW_CONTENT_DIR) / "solutions");
    row.figure.values.push_back(double(binary + content) / 1e6);
    bench::Row font{"  of which the font files", "MB"};
    font.figure.values.push_back(double(TreeSize(fs::path(HEARTBOW_CONTENT_DIR) / "Fonts")) / 1e6);
    bench::Row bin{"  of which the binary", "MB"};
    bin.figure.values.push_back(double(binary) / 1e6);
    rows.push_back(std::move(row));
    rows.push_back(std::move(bin));
    rows.push_back(std::move(font));
    SharedLibraries(binaryPath, rows);
}

}  // namespace

int ProfileFrames();  // the whole plays of WholePlayBench.cpp, for a profiler

// `heartbow_bench --child-load SCENE DATADIR [LOADS] [--evict]`: parses the scene file alone, loads the level
// in a world on that data folder, loads it again (LOADS times in all, 2 by default: more give a profiler the
// warm loads), and prints the parse and the first two load times in milliseconds and its peak memory in MB.
// --evict drops the content from the page cache before the parse and before the first load. Returns -1 when
// not asked.
int ProfileDraw(const std::string& screen);  // ScreensBench.cpp

int BenchChildMain(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--profile-frames") {
        engine::Log::SetQuiet(true);
        return ProfileFrames();
    }
    if (argc == 3 && std::string(argv[1]) == "--profile-draw") return ProfileDraw(argv[2]);
    if (argc < 4 || argc > 6 || std::string(argv[1]) != "--child-load") return -1;
    bool evict = std::string(argv[argc - 1]) == "--evict";
    const int given = argc - (evict ? 1 : 0);
    const int loads = given == 5 ? std::max(2, std::atoi(argv[4])) : 2;
    engine::Log::SetQuiet(true);
    std::string scene = argv[2];
    std::string file = std::string(HEARTBOW_CONTENT_DIR) + "/Scenes/" + scene + ".json";
    if (evict) EvictContent();
    auto parse = bench::TimeEach(1, [&] {
        auto json = nlohmann::json::parse(ReadFile(file), nullptr, false);
        if (json.is_discarded()) std::exit(1);
    });
    // The world as the game makes it before its first scene; only the scene loads are timed.
    engine::WorldOptions options;
    options.dataDir = argv[3];
    engine::World world(options);
    world.GetSystem<engine::RenderSystem>();
    world.GetSystem<engine::InputSystem>();
    world.GetSystem<engine::AudioSystem>();
    if (evict) EvictContent();
    double times[2];
    for (int i = 0; i < loads; ++i) {
        bool ok = false;
        double t = bench::TimeEach(1, [&] { ok = world.LoadSceneNow(scene); })[0];
        if (!ok) return 1;
        if (i < 2) times[i] = t;
    }
    // The peak of this program's own memory: the rusage of the process would count the benchmark it was
    // forked from.
    double peakKb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) peakKb = std::atof(line.c_str() + 6);
    std::printf("%f %f %f %f\n", parse[0] / 1000.0, times[0] / 1000.0, times[1] / 1000.0, peakKb / 1024.0);
    return 0;
}
