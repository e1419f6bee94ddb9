#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/Levels.h"
#include "tests/game/GameTestSupport.h"

namespace game::testing {

// A world whose content folder shares the shipped resources and scenes but has its own level catalogue
// (one empty scene per level), so catalogue edge cases do not depend on the shipped levels.
class FlowTest : public GameTest {
protected:
    struct Entry {
        const char* id;
        int stage;
        int group;
        Level::LevelType type = Level::LevelType::Usual;
    };

    FlowTest() : GameTest(true) {
        namespace fs = std::filesystem;
        const fs::path shipped = HEARTBOW_CONTENT_DIR;
        const fs::path own = content.Path();
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "Resources" && e.path().filename() != "Scenes")
                fs::create_directory_symlink(e.path(), own / e.path().filename());
        for (const char* folder : {"Resources", "Resources/Data", "Scenes"}) {
            fs::create_directories(own / folder);
            for (const auto& e : fs::directory_iterator(shipped / folder))
                if (e.path().filename() != "Data" && e.path().filename() != "Levels.json" &&
                    !fs::exists(own / folder / e.path().filename()))
                    fs::create_symlink(e.path(), own / folder / e.path().filename());
        }
    }

    // Makes a folder of the test content its own (its shipped entries linked one by one), so a file can be
    // added there without reaching the shipped content.
    void OwnFolder(const std::string& relative) {
        namespace fs = std::filesystem;
        fs::path own = content.Path(), shipped = HEARTBOW_CONTENT_DIR;
        for (const auto& part : fs::path(relative)) {
            own /= part;
            shipped /= part;
            if (fs::is_symlink(own)) {
                fs::remove(own);
                fs::create_directory(own);
                for (const auto& e : fs::directory_iterator(shipped))
                    fs::create_symlink(e.path(), own / e.path().filename());
            } else if (!fs::exists(own)) {
                fs::create_directories(own);
            }
        }
    }

    // A scene of this content only (never written through to a shipped scene of that name).
    void WriteScene(const std::string& name, const std::string& json) {
        std::string path = content.Path() + "/Scenes/" + name + ".json";
        std::filesystem::remove(path);
        WriteText(path, json);
    }

    // Writes the catalogue: levels numbered in the order given, grouped into stages by their stage.
    void Catalogue(const std::vector<Entry>& entries) {
        std::string stages;
        int stage = -1;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            if (e.stage != stage) {
                if (stage >= 0) stages += "]},";
                stage = e.stage;
                stages += "{\"Number\":" + std::to_string(stage) + ",\"Levels\":[";
            } else {
                stages += ",";
            }
            stages += "{\"Id\":\"" + std::string(e.id) + "\",\"Number\":" + std::to_string(i) +
                      ",\"Stage\":" + std::to_string(e.stage) + ",\"Group\":" + std::to_string(e.group) +
                      ",\"Type\":" + std::to_string(int(e.type)) + "}";
            WriteScene(e.id, R"({"objects": [{"name": "Main Camera", "tag": "MainCamera"}]})");
        }
        if (stage >= 0) stages += "]}";
        WriteText(content.Path() + "/Resources/Data/Levels.json", "{\"_stages\":[" + stages + "]}");
    }

    // Stage 0: tutorial T0, then A and B in group 1 and C in group 2; stage 1: D in group 1, E in group 2.
    void StandardCatalogue() {
        constexpr auto Tutorial = Level::LevelType::Tutorial;
        Catalogue({{"T0", 0, 0, Tutorial}, {"A", 0, 1}, {"B", 0, 1}, {"C", 0, 2}, {"D", 1, 1}, {"E", 1, 2}});
    }

    std::vector<std::string> Lines(const std::string& file) const {
        std::vector<std::string> lines;
        std::istringstream in(ReadText(data.Path() + "/analytics/" + file));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

}  // namespace game::testing
