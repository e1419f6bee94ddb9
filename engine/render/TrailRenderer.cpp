/*
 * Records where a moving object has been and turns those positions into a fading band. LateUpdate
 * drops samples that grew too old and adds the current position, so _samples runs from newest to
 * oldest. Render picks one of two paths by ctx.perspective: RenderRibbon builds triangles that
 * face the eye, while BuildBand fills point, width and colour arrays for a flat mesh. Both take
 * width and colour from a sample's age and give nothing for fewer than two samples or a _time of
 * zero or less.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::LateUpdate() {
    double now = Time::GameTimePrecise();
    while (!_samples.empty() && now - _samples.back().time > _time)
        _samples.pop_back();
    // Old samples are dropped before this test, so a trail that stops emitting still fades out.
    if (!_emitting) return;
    Vector3 here = transform().Position();
    // The newest sample follows the object; the one behind it is kept once the object moved far enough.
    const Sample* kept = _samples.size() > 1 ? &_samples[1] : _samples.empty() ? nullptr : &_samples[0];
    if (!kept || Vector3::Distance(kept->position, here) >= _minVertexDistance)
        _samples.push_front({here, now});
    else
        _samples.front() = {here, now};
}

bool TrailRenderer::BuildBand() {
    size_t n = _samples.size();
    if (n < 2 || _time <= 0.f) return false;
    double now = Time::GameTimePrecise();
    _points.resize(n);
    _widths.resize(n);
    _colors.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Age runs from 0 to 1 over _time: with 0.5 s, widths 0.2 to 0 and multiplier 1, a sample
        // 0.25 s old gets age 0.5 and width 0.1.
        float age = std::clamp(float(now - _samples[i].time) / _time, 0.f, 1.f);
        _points[i] = _samples[i].position.XY();
        _widths[i] = (_startWidth + (_endWidth - _startWidth) * age) * _widthMultiplier;
        _colors[i] = Color::Lerp(_startColor, _endColor, age);
    }
    _mesh.Clear();
    BuildLine(_mesh, _points, _widths, _colors);
    return true;
}

void TrailRenderer::RenderRibbon(DrawContext& ctx) {
    size_t n = _samples.size();
    if (n < 2 || _time <= 0.f) return;
    double now = Time::GameTimePrecise();
    auto view = [&](size_t i) { return ctx.worldToScreen.MultiplyPoint(_samples[i].position); };
    auto corners = [&](size_t i, ViewVertex& left, ViewVertex& right) {
        Vector3 p = view(i);
        // The direction comes from both neighbours; an end point stands in for its own missing
        // one.
        Vector3 along = view(std::min(i + 1, n - 1)) - view(i > 0 ? i - 1 : 0);
        // Across the path and across the line of sight: the band's face looks at the eye.
        Vector3 side = Vector3::Cross(along, p).Normalized();
        float age = std::clamp(float(now - _samples[i].time) / _time, 0.f, 1.f);
        float half = (_startWidth + (_endWidth - _startWidth) * age) * _widthMultiplier * 0.5f;
        Color c = Color::Lerp(_startColor, _endColor, age);
        left = {p + side * half, c, {}};
        right = {p - side * half, c, {}};
    };
    ViewVertex l0, r0, l1, r1;
    corners(0, l0, r0);
    for (size_t i = 1; i < n; ++i) {
        corners(i, l1, r1);
        ctx.perspective->AddTriangle(l0, r0, r1);
        ctx.perspective->AddTriangle(l0, r1, l1);
        l0 = l1;
        r0 = r1;
    }
    ctx.perspective->TakePending(_scratch);
    ctx.graphics.DrawTriangles(_scratch);
}

void TrailRenderer::Render(DrawContext& ctx) {
    if (ctx.perspective) {
        RenderRibbon(ctx);
        return;
    }
    if (!BuildBand()) return;
    // The points kept only x and y, so the whole band is placed at the object's present z.
    ctx.DrawMesh(_mesh, ctx.FlatWorldToScreen(transform().Position().z), Color::White(), nullptr, _scratch);
}

}  // namespace engine
