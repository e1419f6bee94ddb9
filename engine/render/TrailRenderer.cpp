/*
 * Records where the object has been and draws those positions as a band that changes width and
 * colour with age. LateUpdate expires and adds samples; Render rebuilds the whole band each time,
 * since ages change even when the object rests.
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
    // Samples are ordered newest first, so expiry stops at the first young one. It runs before the
    // emitting check, letting a stopped trail still fade out.
    while (!_samples.empty() && now - _samples.back().time > _time)
        _samples.pop_back();
    if (!_emitting) return;
    Vector2 here = transform().Position().XY();
    // The newest sample follows the object; the one behind it is kept once the object moved far enough.
    const Sample* kept = _samples.size() > 1 ? &_samples[1] : _samples.empty() ? nullptr : &_samples[0];
    if (!kept || Vector2::Distance(kept->position, here) >= _minVertexDistance)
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
        // With a time of 0.5, a sample 0.25 seconds old gets age 0.5, halfway between start and
        // end values.
        float age = std::clamp(float(now - _samples[i].time) / _time, 0.f, 1.f);
        _points[i] = _samples[i].position;
        _widths[i] = (_startWidth + (_endWidth - _startWidth) * age) * _widthMultiplier;
        _colors[i] = Color::Lerp(_startColor, _endColor, age);
    }
    _mesh.Clear();
    BuildLine(_mesh, _points, _widths, _colors);
    return true;
}

void TrailRenderer::Render(DrawContext& ctx) {
    if (!BuildBand()) return;
    ctx.DrawMesh(_mesh, ctx.FlatWorldToScreen(transform().Position().z), Color::White(), nullptr, _scratch);
}

}  // namespace engine
