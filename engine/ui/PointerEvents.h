#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace engine {

// What a pointer handler is told: where the pointer is (screen pixels), how it moved this frame and where
// the press began.
struct PointerEventData {
    Vector2 Position;
    Vector2 Delta;
    Vector2 PressPosition;
    bool Dragging = false;
    GameObject* Target = nullptr;  // the object the handler sits on
};

// Interfaces a component implements to receive pointer events. The event goes to the topmost hit element,
// or the nearest parent of it that has a handler of the kind.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
