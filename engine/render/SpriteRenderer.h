#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/render/Geometry.h"
#include "engine/render/Perspective.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

enum class SpriteShape { Box, Circle, Ellipse, Capsule, RoundedBox, Polygon };

// A flat 2D visual: a vector shape (filled with a colour or a two-colour linear gradient, with an optional
// outline) or, when an image path is set, a PNG from content/Resources/. Tinted by Color, mirrored by flips
// and by its transform.
class SpriteRenderer : public Renderer, public ColorTarget, public AlphaTarget {
public:
    ENGINE_COMPONENT(SpriteRenderer)

    // Tint multiplied into every colour of the sprite.
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    SpriteShape Shape() const { return _shape; }
    void SetShape(SpriteShape shape) { Change(_shape, shape); }
    // Size in local units: the box around the shape, or of the image (from its pixels per unit) when read.
    Vector2 Size() const;
    void SetSize(Vector2 size) { Change(_size, size); }
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { Change(_cornerRadius, radius); }
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points) { Change(_points, std::move(points)); }
    Color FillColor() const { return _fillColor; }
    void SetFillColor(Color c) { Change(_fillColor, c); }
    // A linear gradient from the fill colour to `end`, along direction degrees (0 = left to right,
    // 90 = bottom to top).
    void SetGradient(Color end, float directionDegrees);
    void ClearGradient() { Change(_gradient, false); }
    void SetOutline(Color color, float width);
    float OutlineWidth() const { return _outlineWidth; }
    const std::string& Image() const { return _image; }
    void SetImage(std::string resourcePath) { Change(_image, std::move(resourcePath)); }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { Change(_pixelsPerUnit, ppu); }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Change(_pivot, pivot); }

    Color GetTweenColor() const override { return _color; }
    void SetTweenColor(Color c) override { _color = c; }
    float GetTweenAlpha() const override { return _color.a; }
    void SetTweenAlpha(float a) override { _color.a = a; }

    void Render(DrawContext& ctx) override;
    // The sprite's triangles in its own units, before flips and tint (made again after a change).
    const Mesh& LocalMesh() {
        if (_dirty) Rebuild();
        return _mesh;
    }

    template <class B>
    static void Reflect(B& b) {
        ReflectRenderer(b);
        b.Field("_color", &SpriteRenderer::_color);
        b.Field("_flipX", &SpriteRenderer::_flipX);
        b.Field("_flipY", &SpriteRenderer::_flipY);
        b.Field("_shape", &SpriteRenderer::_shape);
        b.Field("_size", &SpriteRenderer::_size);
        b.Field("_cornerRadius", &SpriteRenderer::_cornerRadius);
        b.Field("_points", &SpriteRenderer::_points);
        b.Field("_fillColor", &SpriteRenderer::_fillColor);
        b.Field("_gradient", &SpriteRenderer::_gradient);
        b.Field("_gradientColor", &SpriteRenderer::_gradientColor);
        b.Field("_gradientAngle", &SpriteRenderer::_gradientAngle);
        b.Field("_outlineColor", &SpriteRenderer::_outlineColor);
        b.Field("_outlineWidth", &SpriteRenderer::_outlineWidth);
        b.Field("_image", &SpriteRenderer::_image);
        b.Field("_pixelsPerUnit", &SpriteRenderer::_pixelsPerUnit);
        b.Field("_pivot", &SpriteRenderer::_pivot);
    }

private:
    template <class T, class V>
    void Change(T& field, V&& value) {
        field = std::forward<V>(value);
        _dirty = true;
    }
    void Rebuild();
    Matrix4x4 ToScreen(const DrawContext& ctx) const;
    void BuildShape();
    void BuildImage();
    void ApplyGradient(size_t firstVertex);

    Color _color = Color::White();
    bool _flipX = false, _flipY = false;
    SpriteShape _shape = SpriteShape::Box;
    Vector2 _size{1.f, 1.f};
    float _cornerRadius = 0.1f;
    std::vector<Vector2> _points;  // polygon corners in local units
    Color _fillColor = Color::White();
    bool _gradient = false;
    Color _gradientColor = Color::White();
    float _gradientAngle = 90.f;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0.f;
    std::string _image;
    float _pixelsPerUnit = 100.f;
    Vector2 _pivot{0.5f, 0.5f};

    bool _dirty = true;
    Mesh _mesh;
    std::shared_ptr<Texture> _texture;
    std::string _loadedImage;
    // The shape's last screen vertices (under a perspective camera, its cut and projected triangles), while
    // they fit the mesh seen through _scratchMatrix in _scratchColor.
    std::vector<Vertex> _scratch;
    bool _scratchFits = false;
    bool _scratchInPerspective = false;
    Matrix4x4 _scratchMatrix;
    Color _scratchColor;
    Perspective _scratchProjection;
    uint64_t _scratchSerial = 0;  // a new number each time the screen vertices are worked out
    static inline uint64_t _lastSerial = 0;
    KeptTriangles _kept;  // a large sprite that stands still is copied from a picture of itself
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SpriteShape, "Box", "Circle", "Ellipse", "Capsule", "RoundedBox", "Polygon");
