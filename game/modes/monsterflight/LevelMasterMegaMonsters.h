#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace game {

class MM_Arrow;
class MM_Bow;
class MM_Camera;
class MM_EndlessWorld;

// The monster flight scene's controller: on the shot the camera rig and the endless ground take up the
// arrow. While its scene runs the flight owns the game's time scale; it hands it back when the scene goes.
class LevelMasterMegaMonsters : public engine::Component {
public:
    ENGINE_COMPONENT(LevelMasterMegaMonsters)
    static constexpr const char* SceneName = "MegaMonsters";

    static LevelMasterMegaMonsters* Instance();
    static std::string& SceneComeFrom();  // kept from the design; nothing reads it

    void OnFire(MM_Arrow& arrow);
    void OnLoad(MM_Arrow&) {}

    template <class B>
    static void Reflect(B& b) {
        b.Field("_bow", &LevelMasterMegaMonsters::_bow)
            .Field("_camera", &LevelMasterMegaMonsters::_camera)
            .Field("_ground", &LevelMasterMegaMonsters::_ground)
            .Field("_gravity", &LevelMasterMegaMonsters::_gravity);
    }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<MM_Bow> _bow;
    engine::Ref<MM_Camera> _camera;
    engine::Ref<MM_EndlessWorld> _ground;
    engine::Vector3 _gravity{0.f, -9.81f, 0.f};
    engine::Subscription _fire, _load;
};

}  // namespace game
