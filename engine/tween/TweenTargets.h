#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// What colour, alpha and fill tweens drive. Sprites, images, texts and canvas groups implement the ones
// that fit them, so one tween serves every kind of visual.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(Color c) = 0;
};

class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float GetTweenAlpha() const = 0;
    virtual void SetTweenAlpha(float a) = 0;
};

class FillTarget {
public:
    virtual ~FillTarget() = default;
    virtual float GetTweenFill() const = 0;
    virtual void SetTweenFill(float f) = 0;
};

// What anchored moves drive: a UI rect transform's position relative to its anchors.
class AnchoredPositionTarget {
public:
    virtual ~AnchoredPositionTarget() = default;
    virtual Vector2 GetTweenAnchoredPosition() const = 0;
    virtual void SetTweenAnchoredPosition(Vector2 p) = 0;
};

}  // namespace engine
