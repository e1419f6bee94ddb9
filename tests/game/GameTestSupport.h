#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/SaveWriter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game::testing {

// A private data folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "heartbow-game-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

inline engine::WorldOptions Options(const std::string& dataDir, const std::string& contentDir = "") {
    engine::WorldOptions o;
    o.dataDir = dataDir;
    o.contentDir = contentDir;
    return o;
}

// What the running world's save writer has put on the disk so far is all there before a test looks.
inline void FlushSaves() {
    if (auto* world = engine::World::Current()) world->Saves().Flush();
}

// Whether a file is on the disk once the saves waiting are written.
inline bool Exists(const std::string& path) {
    FlushSaves();
    return std::filesystem::exists(path);
}

// A file's text as it stands on the disk once the saves waiting are written.
inline std::string ReadText(const std::string& path) {
    FlushSaves();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes a file behind the game's back, after the saves waiting (a queued removal would undo it).
inline void WriteText(const std::string& path, const std::string& text) {
    FlushSaves();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A world whose data folder is a fresh temporary one; with ownContent its content folder is one too.
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(bool ownContent = false)
        : world(Options(data.Path(), ownContent ? content.Path() : "")) {}
    std::string SavePath(const std::string& key) const { return data.Path() + "/Saves/" + key; }

    TempFolder data;
    TempFolder content;
    engine::World world;
};

// Presses and releases the pointer on the centre of a UI element, one frame each, through the input system.
inline void TapUi(engine::World& world, engine::GameObject& target) {
    world.GetSystem<engine::UiSystem>().UpdateLayout();
    auto* rt = target.GetComponent<engine::RectTransform>();
    engine::Rect r = engine::UiSystem::ScreenBounds(target.transform(), rt->GetRect());
    engine::Vector2 centre{r.x + r.width / 2.f, r.y + r.height / 2.f};
    auto& input = world.GetSystem<engine::InputSystem>();
    input.Push({0.0, engine::InputAction::Kind::PointerDown, false, centre, ""});
    world.Step(1.f / 60.f);
    input.Push({0.0, engine::InputAction::Kind::PointerUp, false, centre, ""});
    world.Step(1.f / 60.f);
}

// Presses the first visible UI object of that name or path end through the real pointer path (down, then
// up a frame later), as a script's press action does. False when nothing visible has that name.
inline bool Press(engine::World& world, const std::string& nameOrPath) {
    auto& input = world.GetSystem<engine::InputSystem>();
    int refused = input.RefusedActions();
    engine::InputAction press;
    press.kind = engine::InputAction::Kind::Press;
    press.target = nameOrPath;
    input.Push(press);
    world.Step(1.f / 60.f);
    world.Step(1.f / 60.f);
    return input.RefusedActions() == refused;
}

// The object at a path from one of the scene's root objects ("Root/Child/Grandchild"), or null.
inline engine::GameObject* FindPath(engine::World& world, const std::string& path) {
    size_t slash = path.find('/');
    for (auto* root : world.RootObjects())
        if (root->Name == path.substr(0, slash)) {
            if (slash == std::string::npos) return root;
            auto* t = root->transform().Find(path.substr(slash + 1));
            return t ? &t->gameObject() : nullptr;
        }
    return nullptr;
}

// The live particles of every particle system at or below root: how many, and how far apart they lie (the
// larger side of their bounding box, in world units).
struct ParticleSpread {
    int count = 0;
    float extent = 0.f;
};
inline ParticleSpread SpreadOfParticles(engine::GameObject& root) {
    ParticleSpread out;
    engine::Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto* system : root.GetComponentsInChildren<engine::ParticleSystem>())
        for (int i = 0; i < system->ParticleCount(); ++i) {
            engine::Vector2 p = system->ParticlePosition(i);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            ++out.count;
        }
    if (out.count > 0) out.extent = std::max(hi.x - lo.x, hi.y - lo.y);
    return out;
}

}  // namespace game::testing
