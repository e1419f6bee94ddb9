/*
 * Checks ParseQuickly against nlohmann's Json::parse, which serves as the reference. The first
 * test runs both over the .json files under HEARTBOW_CONTENT_DIR and requires the quick reader to
 * accept each one. The second feeds both a table of numbers, strings, escapes, byte sequences and
 * broken structures, where the quick reader may decline but may not disagree. Both compare trees
 * through Same, which is stricter than the library's equality and reports the path of the first
 * difference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/JsonParser.h"
#include "tests/engine/JsonTestSupport.h"

#include <nlohmann/json.hpp>

namespace jsonparsertest {

using engine::Json;

::testing::AssertionResult Same(const Json& a, const Json& b) {
    std::string where;
    if (jsontest::SameJson(a, b, where)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << where;
}

// Every content file the game reads takes the quick path and comes out as the general parser reads it.
TEST(JsonParser, EveryContentFileReadsAsTheGeneralParserReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HEARTBOW_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Json quick;
        // ASSERT ends the test on a refusal, because the comparison below means nothing unless
        // quick was filled.
        ASSERT_TRUE(engine::json::ParseQuickly(text.str(), quick)) << entry.path();
        EXPECT_TRUE(Same(quick, Json::parse(text.str()))) << entry.path();
        ++files;
    }
    // A wrong or nearly empty directory would otherwise pass without comparing anything.
    EXPECT_GT(files, 100);
}

// Where the quick reader answers, it answers as the general parser; malformed text it always declines.
TEST(JsonParser, DeclinesWhatItWouldReadOtherwiseAndEveryMalformedText) {
    // These straddle the nesting limit: 100 open brackets are still read, 101 are declined, as the
    // last two checks pin down.
    const std::string deep = std::string(101, '[') + std::string(101, ']');
    const std::string deepest = std::string(100, '[') + std::string(100, ']');
    const std::vector<std::string> texts = {
        "",
        " ",
        "1",
        "-0",
        "0",
        "01",
        "-",
        "1.",
        ".5",
        "+1",
        "1e",
        "1e5",
        "1E+2",
        "-1.5e-3",
        "2.50",
        "123456789012345678",
        "-123456789012345678",
        "1234567890123456789",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "1e400",
        "1e-400",
        "0.1e-310",
        "true",
        "false",
        "null",
        "tru",
        "nul",
        "True",
        "[true,false,null]",
        "\"plain\"",
        "\"a\\u00e9\"",
        "\"\\ud83d\\ude00\"",
        "\"\\x\"",
        "\"esc \\\" \\\\ \\/ \\b \\f \\n \\r \\t\"",
        "\"raw\ttab\"",
        "\"unterminated",
        "\"\\",
        "\"caf\xC3\xA9 \xE4\xBD\xA0 \xF0\x9F\x98\x80\"",
        "\"\xC0\xAF\"",
        "\"\xC3\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE0\x80\xAF\"",
        "\"\xFF\"",
        "{}",
        "[]",
        " { \"a\" : [ 1 , 2.5 , \"x\" ] , \"b\" : { } } ",
        "{\"a\":1,\"a\":2,\"b\":3}",
        "[1,]",
        "{,}",
        "{\"a\" 1}",
        "{\"a\":1,}",
        "{a:1}",
        "[1 2]",
        "{} x",
        "[1]]",
        "{\"a\":1}}",
        "[",
        deep,
        deepest,
    };
    for (const auto& text : texts) {
        Json general;
        bool generalReads = true;
        try {
            general = Json::parse(text);
        } catch (const Json::exception&) {
            generalReads = false;
        }
        Json quick;
        // Declining is a valid answer for any entry in the table, so only accepted texts are
        // compared from here on.
        if (!engine::json::ParseQuickly(text, quick)) continue;
        // Checked before the comparison, since general stays a null value when Json::parse threw.
        ASSERT_TRUE(generalReads) << "quick read malformed text: " << text;
        EXPECT_TRUE(Same(quick, general)) << text;
    }
    // The common forms are its own to read.
    for (const char* text : {"-0", "1e5", "-1.5e-3", "123456789012345678", "\"caf\xC3\xA9\"",
                             "{\"a\":1,\"a\":2,\"b\":3}", "[true,false,null]"}) {
        // The loop above would also pass for a reader that declines everything, so these forms
        // must be accepted.
        Json quick;
        EXPECT_TRUE(engine::json::ParseQuickly(text, quick)) << text;
    }
    Json quick;
    EXPECT_TRUE(engine::json::ParseQuickly(deepest, quick));
    EXPECT_FALSE(engine::json::ParseQuickly(deep, quick));
}

}  // namespace jsonparsertest
