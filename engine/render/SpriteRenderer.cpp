/*
 * Turns a sprite's settings into a small triangle mesh in local units and draws it for each
 * camera. Setters that alter the mesh only mark it dirty; the next Render or LocalMesh rebuilds it
 * once, from a shape contour or as a textured quad. Render then takes the mesh to the screen with
 * tint and flips applied, and keeps those vertices until the mesh, matrix, tint or projection
 * differs.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

namespace {
constexpr int kCircleSegments = 40;
constexpr int kCornerSegments = 8;
}  // namespace

// Gradient colours are baked into the mesh's vertices, so they need a rebuild, unlike the tint,
// which Render compares for itself.
void SpriteRenderer::SetGradient(Color end, float directionDegrees) {
    _gradient = true;
    _gradientColor = end;
    _gradientAngle = directionDegrees;
    _dirty = true;
}

void SpriteRenderer::SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
    _dirty = true;
}

// An image gives its own size once its texture is loaded: 200 x 100 pixels at 100 per unit is 2 x
// 1. Until then the set size is returned.
Vector2 SpriteRenderer::Size() const {
    if (!_image.empty() && _texture && _pixelsPerUnit > 0.f)
        return {float(_texture->Width()) / _pixelsPerUnit, float(_texture->Height()) / _pixelsPerUnit};
    return _size;
}

// The flip applies first, in local space, so it mirrors about the pivot and turns with the object.
Matrix4x4 SpriteRenderer::ToScreen(const DrawContext& ctx) const {
    Matrix4x4 local =
        Matrix4x4::TRS({}, Quaternion::Identity(), {_flipX ? -1.f : 1.f, _flipY ? -1.f : 1.f, 1.f});
    return ctx.worldToScreen * transform().LocalToWorldMatrix() * local;
}

void SpriteRenderer::Render(DrawContext& ctx) {
    if (_dirty) Rebuild();
    if (_mesh.vertices.empty()) return;
    const Matrix4x4 toScreen = ToScreen(ctx);
    const Perspective projection = ctx.perspective ? ctx.perspective->Projection() : Perspective{};
    // A sprite drawn as in its last frame (the same shape, place, colour and camera) draws the screen
    // vertices kept from then: most of a scene stands still, and working its vertices out again costs more
    // than filling them.
    const bool same = _scratchFits && _scratchInPerspective == (ctx.perspective != nullptr) &&
                      _scratchColor == _color && _scratchProjection == projection &&
                      std::equal(std::begin(toScreen.m), std::end(toScreen.m), std::begin(_scratchMatrix.m));
    if (!same) {
        if (ctx.perspective)
            ctx.perspective->ProjectMesh(_mesh, toScreen, _color, _scratch);
        else
            _mesh.ToScreen(toScreen, _color, _scratch);
        _scratchFits = true;
        // The counter is shared by every sprite and raised before use, so 0 never marks worked-out
        // vertices.
        _scratchSerial = ++_lastSerial;
        _scratchInPerspective = ctx.perspective != nullptr;
        _scratchMatrix = toScreen;
        _scratchColor = _color;
        _scratchProjection = projection;
    }
    // Projected triangles are already cut and listed in full, so the mesh's indices no longer
    // apply.
    if (ctx.perspective) {
        if (!_scratch.empty()) ctx.graphics.DrawTriangles(_scratch, {}, _texture.get());
    } else {
        ctx.graphics.DrawTrianglesKept(_kept, _scratch, _mesh.indices, _texture.get(), _scratchSerial);
    }
}

void SpriteRenderer::Rebuild() {
    _dirty = false;
    // A new mesh can meet an unchanged matrix and tint, so the kept vertices must be dropped here.
    _scratchFits = false;
    _mesh.Clear();
    if (_image.empty()) {
        _texture.reset();
        BuildShape();
    } else {
        BuildImage();
    }
}

void SpriteRenderer::BuildShape() {
    std::vector<Vector2> contour;
    switch (_shape) {
        case SpriteShape::Box:
            shapes::RoundedBox(contour, _size, 0.f, 0);
            break;
        case SpriteShape::Circle:
            shapes::Ellipse(contour, {_size.x, _size.x}, kCircleSegments);
            break;
        case SpriteShape::Ellipse:
            shapes::Ellipse(contour, _size, kCircleSegments);
            break;
        case SpriteShape::Capsule:
            shapes::Capsule(contour, _size, kCircleSegments / 2);
            break;
        case SpriteShape::RoundedBox:
            shapes::RoundedBox(contour, _size, _cornerRadius, kCornerSegments);
            break;
        case SpriteShape::Polygon:
            contour = _points;
            break;
    }
    if (contour.size() < 3) return;
    // A centred pivot moves nothing; pivot (0, 0) with size 2 x 1 moves the contour by (1, 0.5).
    Vector2 offset{(0.5f - _pivot.x) * _size.x, (0.5f - _pivot.y) * _size.y};
    for (auto& p : contour)
        p += offset;
    // Points may be given in either direction; inset and outline get one winding.
    if (shapes::SignedArea(contour) < 0.f) std::reverse(contour.begin(), contour.end());

    bool outlined = _outlineWidth > 0.f;
    auto fill = outlined ? shapes::Inset(contour, _outlineWidth) : contour;
    _mesh.AddPolygon(fill, _fillColor);
    // Must come before the outline is added, since it recolours every vertex to the mesh's end.
    if (_gradient) ApplyGradient(0);
    if (outlined) _mesh.AddOutline(contour, _outlineWidth, _outlineColor);
}

// Colours follow position linearly, so the triangles' own interpolation gives an exact gradient.
void SpriteRenderer::ApplyGradient(size_t firstVertex) {
    float rad = _gradientAngle * std::numbers::pi_v<float> / 180.f;
    Vector2 dir{std::cos(rad), std::sin(rad)};
    float lo = INFINITY, hi = -INFINITY;
    for (size_t i = firstVertex; i < _mesh.vertices.size(); ++i) {
        float d = Vector2::Dot(_mesh.vertices[i].position, dir);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    // The floor avoids dividing by zero when all the vertices project to one value.
    float span = std::max(hi - lo, 1e-6f);
    for (size_t i = firstVertex; i < _mesh.vertices.size(); ++i) {
        float t = (Vector2::Dot(_mesh.vertices[i].position, dir) - lo) / span;
        _mesh.vertices[i].color = Color::Lerp(_fillColor, _gradientColor, t);
    }
}

void SpriteRenderer::BuildImage() {
    if (_loadedImage != _image || !_texture) {
        _loadedImage = _image;
        World* world = gameObject().GetWorld();
        _texture = world ? world->GetSystem<RenderSystem>().LoadResourceTexture(_image) : nullptr;
    }
    // The mesh stays empty, so nothing is drawn. Past this check Size() is sure to use the
    // texture.
    if (!_texture || _pixelsPerUnit <= 0.f) return;
    Vector2 size = Size();
    Vector2 min{-_pivot.x * size.x, -_pivot.y * size.y};
    Color c = Color::White();
    // Local y points up while v = 0 is the image's top row, so the bottom corners take v = 1.
    _mesh.vertices = {{min, c, {0.f, 1.f}},
                      {{min.x + size.x, min.y}, c, {1.f, 1.f}},
                      {{min.x + size.x, min.y + size.y}, c, {1.f, 0.f}},
                      {{min.x, min.y + size.y}, c, {0.f, 0.f}}};
    _mesh.indices = {0, 1, 2, 0, 2, 3};
}

}  // namespace engine
