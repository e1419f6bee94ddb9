/*
 * Turns a list of points into a mesh and draws it as a solid band, dashes or discs. Render places
 * the points in the world, spreads width and colour along them and rebuilds the mesh on each call.
 * BuildLine makes the bands from parallel spans, one width and colour per point.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LineRenderer);

void BuildLine(Mesh& mesh, std::span<const Vector2> points, std::span<const float> widths,
               std::span<const Color> colors, float dash, float gap) {
    if (dash <= 0.f || gap <= 0.f) {
        mesh.AddStrip(points, widths, colors);
        return;
    }
    // Walk the line, emitting each dash as its own strip.
    std::vector<Vector2> p;
    std::vector<float> w;
    std::vector<Color> c;
    auto flush = [&] {
        mesh.AddStrip(p, w, c);
        p.clear();
        w.clear();
        c.clear();
    };
    bool drawing = true;
    float left = dash;  // length until the current dash or gap ends
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector2 a = points[i], b = points[i + 1];
        float length = Vector2::Distance(a, b), at = 0.f;
        auto sample = [&](float s) {
            float t = length > 0.f ? s / length : 0.f;
            p.push_back(Vector2::Lerp(a, b, t));
            w.push_back(widths[i] + (widths[i + 1] - widths[i]) * t);
            c.push_back(Color::Lerp(colors[i], colors[i + 1], t));
        };
        // Applies to the first segment alone: a later dash gets its first sample where the gap
        // before it ends, and a dash that crosses a corner already holds that corner.
        if (drawing && p.empty()) sample(0.f);
        while (length - at > left) {
            at += left;
            if (drawing) {
                sample(at);
                flush();
            } else {
                sample(at);
            }
            drawing = !drawing;
            left = drawing ? dash : gap;
        }
        // The rest of a dash or gap carries over the corner. With dash 0.3, gap 0.2 and a segment
        // of 0.9, dashes cover 0 to 0.3 and 0.5 to 0.8, and the last 0.1 of the gap runs into the
        // next segment.
        left -= length - at;
        if (drawing) sample(length);
    }
    if (drawing) flush();
}

void LineRenderer::Render(DrawContext& ctx) {
    size_t n = _points.size();
    if (n == 0) return;
    std::vector<Vector2> world(n);
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    const Matrix4x4& toWorld = transform().LocalToWorldMatrix();
    for (size_t i = 0; i < n; ++i) {
        // t goes by index, not by distance: three points get 0, 0.5 and 1 however far apart they
        // lie.
        float t = n > 1 ? float(i) / float(n - 1) : 0.f;
        world[i] = (_useWorldSpace ? _points[i] : toWorld.MultiplyPoint(_points[i])).XY();
        widths[i] = _startWidth + (_endWidth - _startWidth) * t;
        colors[i] = Color::Lerp(_startColor, _endColor, t);
    }
    _mesh.Clear();
    if (_style == LineStyle::Dots)
        for (size_t i = 0; i < n; ++i)
            _mesh.AddDisc(world[i], widths[i] * 0.5f, colors[i], 12);
    else if (_style == LineStyle::Dashed)
        BuildLine(_mesh, world, widths, colors, _dashLength, _gapLength);
    else
        BuildLine(_mesh, world, widths, colors);
    ctx.DrawMesh(_mesh, ctx.FlatWorldToScreen(transform().Position().z), _tint, nullptr, _scratch);
}

}  // namespace engine
