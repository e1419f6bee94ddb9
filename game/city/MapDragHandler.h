#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "game/city/CityCameraController.h"

namespace game {

// A full-screen layer under the city's controls: a finger dragged on it pans the city (with a glide when
// let go), a quick tap presses the buttons under the finger (so a tap reaches the place overlays even
// when it lands on the layer), and a release that was no drag tells OnClickEvent.
class MapDragHandler : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    ENGINE_COMPONENT(MapDragHandler)

    engine::Event<> OnClickEvent;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void Update() override;
    // Presses every button of the canvas under the screen point (other than this layer).
    void ClickBuildings(engine::Vector2 screen);

    bool IsDrag() const { return _isDrag; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_canvas", &MapDragHandler::_canvas)
            .Field("_camera", &MapDragHandler::_camera)
            .Field("_inertiaMultiplier", &MapDragHandler::_inertiaMultiplier)
            .Field("_inertiaMin", &MapDragHandler::_inertiaMin)
            .Field("_inertiaMax", &MapDragHandler::_inertiaMax);
    }

private:
    // The ground point (plane y = 0) under a screen point, through the main camera; false when the ray
    // misses the ground.
    bool GroundPoint(engine::Vector2 screen, engine::Vector3& out) const;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<CityCameraController> _camera;
    float _inertiaMultiplier = 0.1f;
    float _inertiaMin = 0.f;
    float _inertiaMax = 10.f;
    bool _isDrag = false;
    engine::Vector3 _inertia;
    float _speed = 0.f;
    engine::Vector3 _lastPosition;
    engine::Vector3 _dragStartPosition;
    engine::Vector3 _dragCurrentPosition;
    engine::Vector3 _movePosition;
    double _clickDragCooldown = 0.0;
    bool _clicked = false;
};

}  // namespace game
