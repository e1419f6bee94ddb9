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
    if (!_emitting) return;
    Vector2 here = transform().Position().XY();
    // The newest sample follows the object; the one behind it is kept once the object moved far enough.
    const Sample* kept = _samples.size() > 1 ? &_samples[1] : _samples.empty() ? nullptr : &_samples[0];
    if (!kept || Vector2::Distance(kept->position, here) >= _minVertexDistance)
        _samples.push_front({here, now});
    else
        _samples.front() = {here, now};
}

void TrailRenderer::Render(DrawContext& ctx) {
    size_t n = _samples.size();
    if (n < 2 || _time <= 0.f) return;
    double now = Time::GameTimePrecise();
    std::vector<Vector2> points(n);
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    for (size_t i = 0; i < n; ++i) {
        float age = std::clamp(float(now - _samples[i].time) / _time, 0.f, 1.f);
        points[i] = _samples[i].position;
        widths[i] = (_startWidth + (_endWidth - _startWidth) * age) * _widthMultiplier;
        colors[i] = Color::Lerp(_startColor, _endColor, age);
    }
    _mesh.Clear();
    BuildLine(_mesh, points, widths, colors);
    ctx.DrawMesh(_mesh, ctx.FlatWorldToScreen(transform().Position().z), Color::White(), nullptr, _scratch);
}

}  // namespace engine
