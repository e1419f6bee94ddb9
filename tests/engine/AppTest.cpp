/*
 * Runs command lines from tables through ParseCommandLine, which takes the arguments and the
 * program name apart and returns options, an error and an exit code together. Good lines must give
 * exit code 0 and satisfy a check on their options; bad ones must give exit code 2 and a message
 * on one line. The usage text is searched for the flags on its own, without any parsing.
 */
#include <gtest/gtest.h>

#include "engine/platform/CommandLine.h"

using engine::LaunchOptions;
using engine::ParseCommandLine;

TEST(AppCommandLine, GoodLinesSetTheirOptions) {
    struct Case {
        std::vector<std::string> args;
        // A lambda without captures converts to this plain function pointer, so a row carries its
        // own check and sees just the options passed to it.
        bool (*check)(const LaunchOptions&);
    };
    const Case cases[] = {
        {{},
         [](const LaunchOptions& o) {
             // With no arguments these are the defaults. The seed is optional and starts empty,
             // which keeps "not given" apart from the seed 0 that a later row sets on purpose.
             return !o.headless && o.scene == "Initial" && o.fps == 60 && o.frames == 0 && !o.seed &&
                    o.width == 1280;
         }},
        {{"--headless", "--frames", "10"},
         [](const LaunchOptions& o) { return o.headless && o.frames == 10; }},
        {{"--seconds=2.5", "--fps", "30"},
         [](const LaunchOptions& o) { return o.seconds == 2.5 && o.fps == 30; }},
        {{"--scene", "Level_1", "--data-dir", "/tmp/hb"},
         [](const LaunchOptions& o) { return o.scene == "Level_1" && o.dataDir == "/tmp/hb"; }},
        {{"--script", "a.json", "--record=b.json", "--screenshot", "c.png"},
         [](const LaunchOptions& o) {
             return o.script == "a.json" && o.record == "b.json" && o.screenshot == "c.png";
         }},
        {{"--seed", "18446744073709551615"},
         [](const LaunchOptions& o) { return o.seed && *o.seed == 18446744073709551615ull; }},
        {{"--seed=0"}, [](const LaunchOptions& o) { return o.seed && *o.seed == 0; }},
        {{"--size", "640x1136"},
         [](const LaunchOptions& o) { return o.width == 640 && o.height == 1136 && o.sizeGiven; }},
        {{"--help"}, [](const LaunchOptions& o) { return o.help; }},
    };
    for (const auto& c : cases) {
        auto parsed = ParseCommandLine(c.args, "heartbow");
        // The empty row needs a label of its own, because args[0] does not exist there.
        std::string line = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_TRUE(parsed.Ok()) << line << ": " << parsed.error;
        EXPECT_EQ(parsed.exitCode, 0) << line;
        EXPECT_TRUE(c.check(parsed.options)) << line;
    }
}

TEST(AppCommandLine, BadLinesGiveOneHeartbowLineAndExitCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        // The start of the message; more text may follow it on the same line.
        const char* error;
    };
    const Case cases[] = {
        {{"--bogus"}, "heartbow: unknown flag --bogus"},
        {{"-h"}, "heartbow: unknown flag -h"},
        {{"level"}, "heartbow: unexpected argument 'level'"},
        {{"--frames"}, "heartbow: --frames needs a value"},
        {{"--frames", "0"}, "heartbow: --frames: expected a whole number"},
        {{"--frames", "ten"}, "heartbow: --frames: expected a whole number"},
        {{"--frames", "10x"}, "heartbow: --frames: expected a whole number"},
        {{"--fps", "5000"}, "heartbow: --fps: expected a whole number from 1 to 1000"},
        {{"--seconds", "-1"}, "heartbow: --seconds: expected a positive number"},
        {{"--seconds", "nan"}, "heartbow: --seconds: expected a positive number"},
        {{"--seed", "-3"}, "heartbow: --seed: expected a non-negative whole number"},
        {{"--size", "1280"}, "heartbow: --size: expected WIDTHxHEIGHT"},
        {{"--size", "0x720"}, "heartbow: --size: expected WIDTHxHEIGHT"},
        {{"--size=x720"}, "heartbow: --size: expected WIDTHxHEIGHT"},
        {{"--scene="}, "heartbow: --scene: expected a value"},
        {{"--headless=yes"}, "heartbow: --headless takes no value"},
        {{"--frames", "5", "--seconds", "1"}, "heartbow: give --frames or --seconds, not both"},
        {{"--headless", "--script"}, "heartbow: --script needs a value"},
    };
    for (const auto& c : cases) {
        // The name given here comes back as the prefix of the messages, so it has to match the
        // "heartbow: " in the rows.
        auto parsed = ParseCommandLine(c.args, "heartbow");
        EXPECT_FALSE(parsed.Ok()) << c.error;
        EXPECT_EQ(parsed.exitCode, 2) << c.error;
        // Searching backwards from position 0 can match at index 0 alone, so this is a starts-with
        // test: words after the expected text pass, words before it fail.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << parsed.error;
        // Not even a closing newline is allowed in the message.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

TEST(AppCommandLine, UsageListsEveryFlag) {
    std::string usage = engine::CommandLineUsage("heartbow");
    // The list is kept by hand: a flag added to the parser is not checked here until it is added
    // too.
    for (const char* flag : {"--headless", "--data-dir", "--scene", "--frames", "--seconds", "--fps",
                             "--script", "--record", "--screenshot", "--seed", "--size", "--demo", "--help"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}
