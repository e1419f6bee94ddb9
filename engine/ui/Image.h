#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

enum class ImageShape { Rect, RoundedBox, Circle };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A picture in a rect: a PNG resource, or a vector shape (box, rounded box, circle), in a colour. It can
// show only a part of itself (fill amount) from an edge or around its centre, for progress bars and timers.
class Image : public Graphic, public FillTarget {
public:
    ENGINE_COMPONENT(Image)
    template <class B>
    static void Reflect(B& b) {
        Graphic::Reflect(b);
        b.Field("_sprite", &Image::_sprite);
        b.Field("_shape", &Image::_shape);
        b.Field("_cornerRadius", &Image::_cornerRadius);
        b.Field("_fillMethod", &Image::_fillMethod);
        b.Field("_fillAmount", &Image::_fillAmount);
        b.Field("_fillOrigin", &Image::_fillOrigin);
        b.Field("_fillClockwise", &Image::_fillClockwise);
        b.Field("_preserveAspect", &Image::_preserveAspect);
    }

    // A resource path under content/Resources/ ("" for a plain shape).
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string path);
    ImageShape Shape() const { return _shape; }
    void SetShape(ImageShape shape, float cornerRadius = 0.f);
    FillMethod Fill() const { return _fillMethod; }
    // Origin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
    void SetFill(FillMethod method, int origin = 0, bool clockwise = true);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetPreserveAspect(bool on) { _preserveAspect = on; }
    // Sizes the rect to the picture's pixels.
    void SetNativeSize();

    float GetTweenFill() const override { return _fillAmount; }
    void SetTweenFill(float f) override { SetFillAmount(f); }

    // The outline shown for a rect, in the object's space, fill applied (convex pieces).
    std::vector<std::vector<Vector2>> Pieces(const Rect& rect) const;
    void Draw(UiPainter& painter) override;

private:
    const Texture* LoadedTexture();
    // The rect the picture fills: the whole rect, or the largest one of the picture's shape in it.
    Rect DrawRect(const Texture* texture) const;

    std::string _sprite;
    ImageShape _shape = ImageShape::Rect;
    float _cornerRadius = 0.f;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1.f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;

    std::shared_ptr<Texture> _texture;
    std::string _loadedSprite;
    // The triangles last drawn, for the rect and colour they were made in: a frame that draws the same rect
    // reuses them (recoloured when only the colour changed), so a still interface allocates nothing. The
    // shape and fill setters drop them.
    Rect _keptRect;
    Color _keptColor;
    bool _kept = false;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ImageShape, "Rect", "RoundedBox", "Circle");
ENGINE_ENUM_NAMES(engine::FillMethod, "None", "Horizontal", "Vertical", "Radial360");
