#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;
struct UiPainter;

// The base of what a canvas draws and hits: a colour, whether it catches the pointer, and its rect.
class Graphic : public Component, public ColorTarget, public AlphaTarget {
public:
    template <class B>
    static void Reflect(B& b) {
        b.Field("_color", &Graphic::_color);
        b.Field("_raycastTarget", &Graphic::_raycastTarget);
    }

    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    // A multiplier kept apart from the colour (a pressed button's tint), so it never fights colour tweens.
    Color Tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }

    // The rect in the object's own space; empty without a RectTransform.
    Rect GetRect() const;
    // Whether a point in the object's own space hits this graphic.
    virtual bool HitTest(Vector2 local) const { return RectHas(GetRect(), local); }
    virtual void Draw(UiPainter& painter) = 0;

    Color GetTweenColor() const override { return _color; }
    void SetTweenColor(Color c) override { _color = c; }
    float GetTweenAlpha() const override { return _color.a; }
    void SetTweenAlpha(float a) override { _color.a = a; }

protected:
    Color _color = Color::White();
    bool _raycastTarget = true;
    Color _tint = Color::White();
};

}  // namespace engine
