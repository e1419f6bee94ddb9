#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class ButtonTransition { None, ColorTint, Scale };

// A clickable element: raises OnClick when pressed and released on it while interactable, and shows the
// press by tinting its graphic or scaling itself.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    ENGINE_COMPONENT(Button)
    template <class B>
    static void Reflect(B& b) {
        b.Field("_interactable", &Button::_interactable);
        b.Field("_transition", &Button::_transition);
        b.Field("_targetGraphic", &Button::_targetGraphic);
        b.Field("_pressedColor", &Button::_pressedColor);
        b.Field("_disabledColor", &Button::_disabledColor);
        b.Field("_pressedScale", &Button::_pressedScale);
    }

    Event<> OnClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Interactable itself and under every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    // The graphic the tint goes to: the one set, else the graphic on this object.
    Graphic* TargetGraphic() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void SetPressed(bool pressed);
    void ShowState();

    bool _interactable = true;
    ButtonTransition _transition = ButtonTransition::ColorTint;
    Ref<Graphic> _targetGraphic;
    Color _pressedColor = Color::FromBytes(200, 200, 200);
    Color _disabledColor = Color::FromBytes(200, 200, 200, 128);
    float _pressedScale = 0.95f;

    bool _pressed = false;
    Vector3 _releasedScale{1.f, 1.f, 1.f};
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ButtonTransition, "None", "ColorTint", "Scale");
