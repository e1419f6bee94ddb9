#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How the executable was asked to run, read from its command line.
struct LaunchOptions {
    bool headless = false;
    std::string dataDir;  // empty: the user's data folder
    std::string scene = "Initial";
    std::string content;           // empty: the content folder the game was built with
    int frames = 0;                // 0: no frame limit
    double seconds = 0.0;          // 0: no time limit
    int fps = 60;                  // headless frame rate
    std::string script;            // input script to play
    std::string record;            // where to save the session's input
    std::string screenshot;        // PNG of the last frame
    std::optional<uint64_t> seed;  // of the world's random numbers
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;
    // Insets of the screen's safe area in pixels (left, top, right, bottom); unset: the screen's own.
    std::optional<std::array<int, 4>> safeArea;
    std::string ads;              // online, offline, nofill or instant; empty: as ads.json says
    std::optional<bool> network;  // whether the network is reachable; unset: online
    std::string demo;             // play the first levels headless, pictures into this folder
    bool debug = false;           // the developer tools are on
    bool help = false;
};

// The result of reading a command line: options, or one error line (starting with the program name and
// a colon) and the exit code 2.
struct ParsedCommandLine {
    LaunchOptions options;
    std::string error;
    int exitCode = 0;
    bool Ok() const { return error.empty(); }
};

// Reads the arguments after the program name. Flags take "--flag value" or "--flag=value".
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, std::string_view program);
// The --help text.
std::string CommandLineUsage(std::string_view program);

}  // namespace engine
