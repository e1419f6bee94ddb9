#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/zombie/SceneEventZS.h"

namespace engine {
class LineRenderer;
class Template;
}  // namespace engine

namespace game {

class Arrow;
class FireshotZS;

// The archer of the zombie round: while the player holds a finger down it turns towards the finger and
// fires a stream of arrows at it, one every Cooldown seconds.
class CupidonZS : public engine::Component, public ICallableZS {
public:
    ENGINE_COMPONENT(CupidonZS)

    void ActivateControl();
    void DeactivateControl();
    bool IsActive() const { return _active; }
    // How many arrows it has fired.
    int Shots() const { return _shots; }
    Arrow* Fire(engine::Vector3 direction);
    bool Call(const std::string& operation) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_arrowPrefab", &CupidonZS::_arrowPrefab)
            .Field("_rotationSpeed", &CupidonZS::_rotationSpeed)
            .Field("_throwForce", &CupidonZS::_throwForce)
            .Field("_aim", &CupidonZS::_aim)
            .Field("_lineAim", &CupidonZS::_lineAim)
            .Field("_fireshot", &CupidonZS::_fireshot)
            .Field("_figure", &CupidonZS::_figure);
    }

private:
    void Start() override;
    void Update() override;
    engine::Routine FireLoop();
    // The pointer's world point while a finger (or the left button) is down.
    static bool Held(engine::Vector3& world);
    void ShowAim(bool on);

    std::shared_ptr<const engine::Template> _arrowPrefab;
    float _rotationSpeed = 12.f;
    float _throwForce = 2.5f;
    engine::Ref<engine::GameObject> _aim;
    engine::Ref<engine::LineRenderer> _lineAim;
    engine::Ref<FireshotZS> _fireshot;
    engine::Ref<engine::Transform> _figure;  // mirrored when aiming leftwards, so it stays upright
    bool _active = false;
    bool _aimShown = true;
    int _shots = 0;
    engine::RoutineHandle _fire;
};

}  // namespace game
