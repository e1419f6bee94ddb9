#pragma once

#include <functional>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/city/CityCamera.h"

namespace game {

// Eases the city rig towards a pan target (the rig's world position, bounded in x and z) and a zoom target
// (the inner camera's local position) every frame, and tells the waiting callbacks once a requested move
// has arrived. While disabled, only forced requests move it: the build and settle windows lock the
// player's drags out while they fly the camera themselves.
class CityCameraController : public engine::Component {
public:
    ENGINE_COMPONENT(CityCameraController)

    enum class MoveType { Linear = 0, Eaes = 1 };

    // Run once at the next arrival, then emptied.
    std::vector<std::function<void()>> OnMovePlaceDoneEvent;

    void Move(engine::Vector3 place, float multiply, bool force);
    void Move(engine::Vector3 place, bool force);
    void MoveInertia(engine::Vector3 place, bool force);
    void ZoomIn(bool force);
    void ZoomOut(bool force);
    void ZoomInstant(engine::Vector3 v, bool force);
    void SetDisable(bool b) { IsDisabled = b; }

    CityCamera* Rig() const { return _camera.Get(); }
    engine::Vector3 MovePosition;
    engine::Vector3 ZoomPosition;
    bool IsZoomed = false;
    bool IsDisabled = false;

    float MoveSpeed() const { return _moveSpeed; }
    float Speed() const { return _speed; }
    MoveType CurrentMoveType() const { return _moveType; }
    engine::Vector3 ZoomInPosition() const { return _zoomIn; }
    engine::Vector3 ZoomOutPosition() const { return _zoomOut; }
    engine::Vector3 MinPosition() const { return _minPosition; }
    engine::Vector3 MaxPosition() const { return _maxPosition; }

    void Awake() override;
    void Update() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_camera", &CityCameraController::_camera)
            .Field("_moveSpeed", &CityCameraController::_moveSpeed)
            .Field("_inertiaSpeed", &CityCameraController::_inertiaSpeed)
            .Field("_maxPosition", &CityCameraController::_maxPosition)
            .Field("_minPosition", &CityCameraController::_minPosition)
            .Field("_zoomIn", &CityCameraController::_zoomIn)
            .Field("_zoomOut", &CityCameraController::_zoomOut);
    }

private:
    engine::Vector3 Clamp(engine::Vector3 place) const;
    // Takes the rig's pose as the targets, once: on waking, or at the first request if another object
    // of the scene asks before the rig woke.
    void Init();

    engine::Ref<CityCamera> _camera;
    float _moveSpeed = 100.f;
    float _inertiaSpeed = 20.f;
    engine::Vector3 _maxPosition{30.f, 0.f, 30.f};
    engine::Vector3 _minPosition{-30.f, 0.f, -30.f};
    engine::Vector3 _zoomIn{0.f, 0.f, -30.f};
    engine::Vector3 _zoomOut{0.f, 0.f, -60.f};
    float _speed = 100.f;
    MoveType _moveType = MoveType::Linear;
    bool _init = false;
};

}  // namespace game

// Content may write these by name (numbers still read).
ENGINE_ENUM_NAMES(game::CityCameraController::MoveType, "Linear", "Eaes");
