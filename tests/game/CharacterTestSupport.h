#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/level/Character.h"
#include "game/level/LevelLayers.h"
#include "tests/game/AdsTestSupport.h"

namespace game::testing {

// Small level scenes built from two character templates: a walker and a swimmer (a capsule body on the
// character layer with a slippery solid capsule (so it does not cling to walls), an arrow trigger, feet 0.1
// above the capsule's bottom, a model, steps and a sex marker). Floors and walls are boxes on the stick
// layer. The local ad SDK and the analytics journal come with the base fixture.
class CharacterScene : public AdsServiceTest {
protected:
    CharacterScene() {
        LevelLayers::LoadCollisionMatrix();
        Template("Test/Walker", R"("type": "CharacterMovementGround", "_char": ".", "_moveAcceleration": 150,
                                   "_jumpPower": 300)",
                 "");
        Template("Test/Swimmer", R"("type": "CharacterMovementWater", "_char": ".", "_moveAcceleration": 12)",
                 R"("_gravityScale": 0, "_drag": 2,)");
    }

    // A character template: the movement component's members, extra body fields.
    void Template(const std::string& path, const std::string& movement, const std::string& body) {
        WriteText(content.Path() + "/Resources/" + path + ".json", R"({"name": "Character", "layer": 9,
            "components": [
                {"type": "Rigidbody2D", )" + body + R"( "_constraints": 4},
                {"type": "CapsuleCollider2D", "_size": [0.8, 1.6], "_material": {"Friction": 0}},
                {"type": "CapsuleCollider2D", "_isTrigger": true, "_size": [0.8, 1.6]},
                {)" + movement + R"(},
                {"type": "Character", "_movement": ".", "_lowerPoint": "Lower", "_model": "Model",
                 "_rigid": ".", "_steps": "Steps", "_sexMarker": "Sex"}],
            "children": [{"name": "Lower", "position": [0, -0.7]},
                         {"name": "Model", "components": [{"type": "CharacterModel"}]},
                         {"name": "Steps"}, {"name": "Sex"}]})");
    }

    // A box of the stick layer (or another) centred at x, y.
    static std::string Box(const std::string& name, float x, float y, float w, float h, int layer = 13) {
        return R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) + R"(, "position": [)" +
               std::to_string(x) + "," + std::to_string(y) + R"(], "components": [{"type": "BoxCollider2D",
               "_size": [)" +
               std::to_string(w) + "," + std::to_string(h) + "]}]}";
    }
    // A character of a template standing with its capsule's bottom at x, y; extra members are appended.
    static std::string Placed(const std::string& name, const std::string& templ, float x, float y,
                              const std::string& extra = "") {
        return R"({"template": ")" + templ + R"(", "name": ")" + name + R"(", "position": [)" +
               std::to_string(x) + "," + std::to_string(y + 0.8f) + "]" + extra + "}";
    }
    static std::string Dummy(const std::string& name, float x, float y) {
        return R"({"name": ")" + name + R"(", "layer": 9, "position": [)" + std::to_string(x) + "," +
               std::to_string(y) + R"(], "components": [{"type": "Dummy"}]})";
    }

    // Loads a scene of the given objects with a camera and a level controller.
    void Level(const std::string& objects) {
        WriteScene("Level", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera"},
            {"name": "LevelMaster", "components": [{"type": "LevelMaster"}]}, )" +
                                objects + "]}");
        ASSERT_TRUE(world.LoadSceneNow("Level"));
        world.RunFrames(1);
    }

    template <class T = Character>
    T* Get(const std::string& name) {
        engine::GameObject* go = world.Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    engine::GameObject* Object(const std::string& name) { return world.Find(name); }
};

}  // namespace game::testing
