/*
 * Builds the triangles of a picture or vector shape and hands them to the painter. Draw fetches
 * the texture, fits the rect and asks Pieces for convex outlines, which it splits into triangles.
 * Pieces starts from the whole shape and clips it to a box or to wedges when a fill is set. The
 * triangles are reused while the rect stays the same, so whatever else changes the outline must
 * clear _kept, as the shape and fill setters do.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

namespace {

using Polygon = std::vector<Vector2>;

// Positive when p lies left of the line from a to b, zero on it and negative to the right, so left
// means inside for a counter-clockwise polygon.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The part of subject inside a convex counter-clockwise polygon (Sutherland-Hodgman).
Polygon ClipConvex(const Polygon& subject, const Polygon& clip) {
    Polygon out = subject;
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        Vector2 a = clip[i], b = clip[(i + 1) % clip.size()];
        // Each clip edge trims the result of the edge before it.
        Polygon in = std::move(out);
        out.clear();
        for (size_t j = 0; j < in.size(); ++j) {
            Vector2 p = in[j], q = in[(j + 1) % in.size()];
            float dp = Cross(a, b, p), dq = Cross(a, b, q);
            if (dp >= 0.f) out.push_back(p);
            // p and q lie on different sides, so the crossing point joins the outline: dp 3 and dq
            // -1 put it 3/4 of the way from p to q. Differing sides also keep dp - dq from being
            // zero.
            if ((dp >= 0.f) != (dq >= 0.f)) out.push_back(p + (q - p) * (dp / (dp - dq)));
        }
    }
    return out.size() >= 3 ? out : Polygon{};
}

// Corners run counter-clockwise with y up, the order ClipConvex needs of its clip polygon.
Polygon Box(Vector2 lo, Vector2 hi) {
    return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

Vector2 Direction(float degrees) {
    float r = degrees * mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

}  // namespace

void Image::SetSprite(std::string path) {
    _sprite = std::move(path);
}

void Image::SetShape(ImageShape shape, float cornerRadius) {
    _shape = shape;
    _cornerRadius = cornerRadius;
    _kept = false;
}

void Image::SetFill(FillMethod method, int origin, bool clockwise) {
    _fillMethod = method;
    _fillOrigin = origin;
    _fillClockwise = clockwise;
    _kept = false;
}

void Image::SetFillAmount(float amount) {
    const float clamped = mathf::Clamp01(amount);
    // Compared after clamping, so setting 1.2 on a full image keeps its triangles.
    if (clamped == _fillAmount) return;
    _fillAmount = clamped;
    _kept = false;
}

const Texture* Image::LoadedTexture() {
    if (_sprite != _loadedSprite) {
        // Noted before loading, so a path that yields no texture is not requested again until the
        // path changes.
        _loadedSprite = _sprite;
        _texture.reset();
        auto* render = gameObject().GetWorld()->FindSystem<RenderSystem>();
        if (render && !_sprite.empty()) _texture = render->LoadResourceTexture(_sprite);
    }
    return _texture.get();
}

void Image::SetNativeSize() {
    const Texture* texture = LoadedTexture();
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!texture || !rt) return;
    // With both anchors together the size delta is the whole size, not an addition to a stretched
    // span.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({float(texture->Width()), float(texture->Height())});
}

Rect Image::DrawRect(const Texture* texture) const {
    Rect r = GetRect();
    if (!_preserveAspect || !texture || texture->Height() == 0 || r.height <= 0.f) return r;
    float aspect = float(texture->Width()) / float(texture->Height());
    // The tighter side decides: a 2:1 picture in a 100x100 rect keeps the width and becomes
    // 100x50.
    Vector2 size = r.width / r.height > aspect ? Vector2{r.height * aspect, r.height}
                                               : Vector2{r.width, r.width / aspect};
    Vector2 c = RectCenter(r);
    return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

std::vector<std::vector<Vector2>> Image::Pieces(const Rect& r) const {
    Vector2 size = RectSize(r), centre = RectCenter(r);
    Polygon base;
    if (_shape == ImageShape::Rect) {
        base = Box(RectMin(r), RectMax(r));
    } else {
        if (_shape == ImageShape::Circle)
            shapes::Ellipse(base, size, 48);
        else
            shapes::RoundedBox(base, size, std::min(_cornerRadius, std::min(size.x, size.y) * 0.5f), 6);
        // The shape helpers build around the origin.
        for (auto& p : base)
            p += centre;
    }
    // Tested before the zero case, so an image without a fill method shows whole whatever its
    // amount.
    if (_fillMethod == FillMethod::None || _fillAmount >= 1.f) return {base};
    if (_fillAmount <= 0.f) return {};

    Vector2 lo = RectMin(r), hi = RectMax(r);
    float f = _fillAmount;
    switch (_fillMethod) {
        case FillMethod::Horizontal: {
            // For x from 0 to 200 and a fill of 0.25, origin 0 keeps 0 to 50 and any other origin
            // keeps 150 to 200.
            float cut = _fillOrigin == 0 ? lo.x + size.x * f : hi.x - size.x * f;
            return {ClipConvex(base, _fillOrigin == 0 ? Box(lo, {cut, hi.y}) : Box({cut, lo.y}, hi))};
        }
        case FillMethod::Vertical: {
            float cut = _fillOrigin == 0 ? lo.y + size.y * f : hi.y - size.y * f;
            return {ClipConvex(base, _fillOrigin == 0 ? Box(lo, {hi.x, cut}) : Box({lo.x, cut}, hi))};
        }
        default:
            break;
    }
    // Radial: a sweep from the origin side, cut into wedges of at most 90 degrees so each is convex.
    static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f};
    float start = kStart[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise sweep is negative. A fill of 0.375 from the
    // top (90) sweeps -135 degrees in two steps: 90 to 22.5, then 22.5 to -45.
    float sweep = 360.f * f * (_fillClockwise ? -1.f : 1.f);
    // A wedge is a triangle whose outer side is a straight chord, nearer to the centre than its
    // tips. At 90 degrees the chord is still about 0.7 of the reach away, well past the rect's
    // corners.
    float reach = (size.x + size.y) * 2.f;
    std::vector<Polygon> pieces;
    int steps = int(std::ceil(std::fabs(sweep) / 90.f));
    for (int i = 0; i < steps; ++i) {
        float a0 = start + sweep * float(i) / float(steps);
        float a1 = start + sweep * float(i + 1) / float(steps);
        // ClipConvex would treat the outside of a clockwise wedge as its inside.
        if (sweep < 0.f) std::swap(a0, a1);  // counter-clockwise wedge
        Polygon wedge{centre, centre + Direction(a0) * reach, centre + Direction(a1) * reach};
        if (auto piece = ClipConvex(base, wedge); !piece.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

void Image::Draw(UiPainter& painter) {
    const Texture* texture = LoadedTexture();
    Rect r = DrawRect(texture);
    if (r.width <= 0.f || r.height <= 0.f) return;
    Color c = _color * _tint;
    c.a *= painter.alpha;
    if (c.a <= 0.f) return;
    // Positions and texture coordinates depend on the rect, shape and fill but not on the texture,
    // so a new sprite of the same draw rect reuses them too.
    if (_kept && r == _keptRect) {
        if (!(c == _keptColor))
            for (auto& v : _vertices)
                v.color = c;
        _keptColor = c;
        if (!_indices.empty()) painter.Draw(_vertices, _indices, texture);
        return;
    }
    _kept = true;
    _keptRect = r;
    _keptColor = c;
    _vertices.clear();
    _indices.clear();
    for (auto& piece : Pieces(r)) {
        int first = int(_vertices.size());
        // The vertical coordinate is flipped: the rect's top edge gets 0 and its bottom edge 1.
        for (auto p : piece)
            _vertices.push_back({p, c, {(p.x - r.x) / r.width, 1.f - (p.y - r.y) / r.height}});
        // A fan from the piece's first vertex, valid because pieces are convex: four corners give
        // 0,1,2 and 0,2,3. An empty piece adds nothing.
        for (int i = 1; i + 1 < int(piece.size()); ++i)
            _indices.insert(_indices.end(), {first, first + i, first + i + 1});
    }
    if (!_indices.empty()) painter.Draw(_vertices, _indices, texture);
}

}  // namespace engine
