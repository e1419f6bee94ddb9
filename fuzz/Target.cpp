// A libFuzzer target for one reader of outside input, chosen by HEARTBOW_FUZZ_READER at build time.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/fuzz/FuzzReaders.h"

namespace {

// One world for the whole run, with a data folder of its own that goes when the run ends.
struct Session {
    Session() {
        std::string pattern = (std::filesystem::temp_directory_path() / "heartbow-fuzz-XXXXXX").string();
        dataDir = ::mkdtemp(pattern.data());
        engine::Log::SetQuiet(true);
        engine::WorldOptions options;
        options.dataDir = dataDir;
        world = std::make_unique<engine::World>(options);
        reader = fuzz::FindReader(HEARTBOW_FUZZ_READER);
        if (!reader) std::abort();
    }
    ~Session() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::string dataDir;
    std::unique_ptr<engine::World> world;
    const fuzz::Reader* reader = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Session session;
    session.reader->read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
