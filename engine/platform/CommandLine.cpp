/*
 * Turns command-line arguments into LaunchOptions by way of one table of flags. Each entry pairs a
 * name and help text with a reader that checks the value and stores it, returning an empty string
 * on success or the complaint otherwise. ParseCommandLine looks up each argument and runs its
 * reader, stopping at the first problem, and CommandLineUsage prints the same table, so a new flag
 * needs only a new entry and its field.
 */
#include "engine/platform/CommandLine.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/content/ContentName.h"
#include "engine/core/CharConv.h"

namespace engine {

namespace {

// Each reader stores the value or returns what was wrong with it.
using Reader = std::function<std::string(LaunchOptions&, const std::string&)>;

struct Flag {
    const char* name;
    const char* value;  // placeholder shown in the usage; null for a switch
    const char* help;
    Reader read;
};

// The whole text must be a number: "12x" fails because parsing stops before the end, and
// from_chars accepts no leading space or plus sign.
bool ParseWhole(const std::string& text, long long& out) {
    auto end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

Reader PositiveInt(int LaunchOptions::*field, int max) {
    return [field, max](LaunchOptions& o, const std::string& v) -> std::string {
        long long n = 0;
        // The range is checked on the wide number before it is narrowed, so a value too large for
        // int is refused and not wrapped.
        if (!ParseWhole(v, n) || n < 1 || n > max)
            return "expected a whole number from 1 to " + std::to_string(max) + ", got '" + v + "'";
        o.*field = int(n);
        return {};
    };
}

Reader Text(std::string LaunchOptions::*field) {
    return [field](LaunchOptions& o, const std::string& v) -> std::string {
        if (v.empty()) return "expected a value";
        o.*field = v;
        return {};
    };
}

std::string ReadScene(LaunchOptions& o, const std::string& v) {
    if (v.empty()) return "expected a value";
    if (!IsContentName(v)) return "expected a scene name inside the content folder, got '" + v + "'";
    o.scene = v;
    return {};
}

std::string ReadContent(LaunchOptions& o, const std::string& v) {
    std::error_code ec;
    // The error_code form makes a path that cannot be examined count as missing instead of
    // throwing.
    if (v.empty() || !std::filesystem::is_directory(v, ec)) return "no content folder '" + v + "'";
    o.content = v;
    return {};
}

std::string ReadSeconds(LaunchOptions& o, const std::string& v) {
    double s = 0.0;
    auto end = v.data() + v.size();
    auto [ptr, ec] = FromChars(v.data(), end, s);
    // The isfinite test is needed because neither infinity nor NaN is caught by s <= 0.0.
    if (ec != std::errc() || ptr != end || v.empty() || !std::isfinite(s) || s <= 0.0)
        return "expected a positive number of seconds, got '" + v + "'";
    o.seconds = s;
    return {};
}

std::string ReadSeed(LaunchOptions& o, const std::string& v) {
    uint64_t seed = 0;
    auto end = v.data() + v.size();
    // For an unsigned type from_chars accepts no minus sign, so "-1" is refused and does not wrap
    // to a huge seed.
    auto [ptr, ec] = std::from_chars(v.data(), end, seed);
    if (ec != std::errc() || ptr != end || v.empty())
        return "expected a non-negative whole number, got '" + v + "'";
    o.seed = seed;
    return {};
}

std::string ReadSize(LaunchOptions& o, const std::string& v) {
    auto x = v.find('x');
    long long w = 0, h = 0;
    const long long maxSide = 16384;
    // The missing 'x' is tested first, as the substr calls rely on its position. The split is at
    // the first 'x', so "1280x720x2" fails on the leftover "720x2".
    if (x == std::string::npos || !ParseWhole(v.substr(0, x), w) || !ParseWhole(v.substr(x + 1), h) ||
        w < 1 || h < 1 || w > maxSide || h > maxSide)
        return "expected WIDTHxHEIGHT in pixels (e.g. 1280x720), got '" + v + "'";
    o.width = int(w);
    o.height = int(h);
    o.sizeGiven = true;
    return {};
}

std::string ReadSafeArea(LaunchOptions& o, const std::string& v) {
    std::array<int, 4> insets{};
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        // The last piece runs to the end of the text, so a fifth number is refused: in "1,2,3,4,5"
        // the fourth piece is "4,5", which is not a whole number. Fewer than four fail for want of
        // a comma.
        size_t comma = i < 3 ? v.find(',', at) : v.size();
        long long n = 0;
        if (comma == std::string::npos || !ParseWhole(v.substr(at, comma - at), n) || n < 0 || n > 16384)
            return "expected four pixel insets L,T,R,B (e.g. 96,0,96,0), got '" + v + "'";
        insets[size_t(i)] = int(n);
        at = comma + 1;
    }
    // Stored only once all four are read, so a bad value leaves the option as it was.
    o.safeArea = insets;
    return {};
}

std::string ReadAds(LaunchOptions& o, const std::string& v) {
    if (v != "online" && v != "offline" && v != "nofill" && v != "instant")
        return "expected online, offline, nofill or instant, got '" + v + "'";
    o.ads = v;
    return {};
}

std::string ReadNetwork(LaunchOptions& o, const std::string& v) {
    if (v != "online" && v != "offline") return "expected online or offline, got '" + v + "'";
    o.network = v == "online";
    return {};
}

Reader Switch(bool LaunchOptions::*field) {
    // The text is ignored because ParseCommandLine refuses a value for a switch before calling its
    // reader.
    return [field](LaunchOptions& o, const std::string&) -> std::string {
        o.*field = true;
        return {};
    };
}

// The table is built on first use and never changed, so the pointers FindFlag returns stay valid.
// Its order is the order of the usage text.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--headless", nullptr, "no window and no audio device; fixed frame time",
         Switch(&LaunchOptions::headless)},
        {"--data-dir", "DIR", "folder for saves and preferences (default: the user's data folder)",
         Text(&LaunchOptions::dataDir)},
        {"--scene", "NAME", "start in this scene (default: Initial)", ReadScene},
        {"--content", "DIR", "read scenes and resources from DIR (default: the game's content)", ReadContent},
        {"--frames", "N", "stop after N frames", PositiveInt(&LaunchOptions::frames, 100000000)},
        {"--seconds", "S", "stop after S seconds of game time", ReadSeconds},
        {"--fps", "N", "headless frame rate (default 60)", PositiveInt(&LaunchOptions::fps, 1000)},
        {"--script", "FILE", "play the timed input actions of this JSON file", Text(&LaunchOptions::script)},
        {"--record", "FILE", "save this session's input in the script format", Text(&LaunchOptions::record)},
        {"--screenshot", "FILE", "write a PNG of the last frame", Text(&LaunchOptions::screenshot)},
        {"--seed", "N", "seed of the game's random numbers", ReadSeed},
        {"--size", "WxH", "window size in pixels (default 1280x720)", ReadSize},
        {"--safe-area", "L,T,R,B",
         "the screen's safe area as pixel insets (default: a notch at 19.5:9 and wider)", ReadSafeArea},
        {"--ads", "MODE", "test ads: online, offline (no connection), nofill or instant (no ad screen)",
         ReadAds},
        {"--network", "STATE", "network reachability: online or offline", ReadNetwork},
        {"--debug", nullptr, "a debug run: the developer panel and the debug tools are on",
         Switch(&LaunchOptions::debug)},
        {"--demo", "DIR",
         "play the first levels headless with their stored solutions; pictures of their ends into DIR",
         Text(&LaunchOptions::demo)},
        {"--help", nullptr, "show this help", Switch(&LaunchOptions::help)},
    };
    return flags;
}

const Flag* FindFlag(std::string_view name) {
    for (const auto& f : Flags())
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace

// Flags are read from left to right, and a repeated flag overwrites the earlier value. On failure
// the result holds the message, exit code 2 and the options read so far.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, std::string_view program) {
    ParsedCommandLine result;
    auto fail = [&](const std::string& what) {
        result.error = std::string(program) + ": " + what;
        result.exitCode = 2;
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto eq = arg.find('=');
        // Without '=', eq is npos and substr returns the whole argument; "--fps=30" splits into
        // "--fps" and "30".
        std::string name = arg.substr(0, eq);
        const Flag* flag = arg.starts_with("--") ? FindFlag(name) : nullptr;
        if (!flag) {
            if (arg.starts_with("-")) return fail("unknown flag " + name + " (see --help)");
            return fail("unexpected argument '" + arg + "' (see --help)");
        }
        std::string value;
        if (flag->value) {
            if (eq != std::string::npos)
                value = arg.substr(eq + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return fail(name + " needs a value (" + flag->value + ")");
        } else if (eq != std::string::npos) {
            return fail(name + " takes no value");
        }
        std::string problem = flag->read(result.options, value);
        if (!problem.empty()) return fail(name + ": " + problem);
    }
    // Checked after the loop so that the order of the two flags does not matter. Both readers
    // store only positive values, which is what the test relies on.
    if (result.options.frames > 0 && result.options.seconds > 0.0)
        return fail("give --frames or --seconds, not both");
    return result;
}

std::string CommandLineUsage(std::string_view program) {
    std::string text = "Usage: " + std::string(program) + " [flags]\n\nFlags:\n";
    for (const auto& f : Flags()) {
        std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        // Help texts line up at column 22, with at least two spaces before them. "  --fps N" has 9
        // characters and is padded to 22, while "  --safe-area L,T,R,B" has 21 and pushes its help
        // to 23.
        left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
        text += left + f.help + "\n";
    }
    return text;
}

}  // namespace engine
