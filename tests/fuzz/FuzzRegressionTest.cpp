#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/fuzz/FuzzReaders.h"
#include "tests/game/GameTestSupport.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Inputs every reader must survive: the shapes fuzzing found first (nesting far past any format, numbers
// beyond a double, a float or an integer, cut-off text, stray bytes).
const std::string kHostile[] = {
    std::string(30000, '[') + std::string(30000, ']'),
    std::string(30000, '{'),
    R"({"a":)" + std::string(20000, '[') + "1e400" + std::string(20000, ']') + "}",
    "1e400",
    "-1e400",
    "[1e300, 1e39, -1e39, 18446744073709551615, -9223372036854775809]",
    R"({"objects": [{"position": [1e300, 1e300], "scale": 1e39, "rotation": 1e39, "layer": 4294967296}]})",
    R"({"_stages": [{"Number": 1e19, "Levels": [{"Id": "../../x", "Number": -1e300}]}]})",
    R"([{"at": 1e308, "pointer": "down", "screen": [1e300, -1e300]}])",
    std::string("\xff\xfe\x00\x01\"", 5),
    "",
};

// Each reader over the hostile inputs and over every regression file kept for it in
// tests/fixtures/fuzz/<reader>/ (the inputs its fuzz target once crashed on).
TEST(FuzzRegression, EveryReaderSurvivesTheKnownBadInputs) {
    game::testing::TempFolder data;
    engine::World world(game::testing::Options(data.Path()));
    engine::LogCapture log;
    const fs::path kept = fs::path(HEARTBOW_FIXTURES_DIR) / "fuzz";
    int files = 0;
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        for (const std::string& input : kHostile)
            reader.read(input);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(kept / reader.name, ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            reader.read(text.str());
            ++files;
        }
    }
    EXPECT_GT(files, 0) << "the regression files of " << kept << " were found";
}

}  // namespace
}  // namespace fuzz
