#pragma once

#include <deque>

#include "engine/content/Reflection.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// A fading band behind a moving object: it keeps the positions of the last Time seconds (game time) and
// draws them from the start width and colour at the object to the end width and colour at the oldest.
// Flat in world x-y under an orthographic camera; under a perspective one the band follows the path in 3D,
// turned to face the camera (a ribbon), so it shows seen from behind as well as from the side.
class TrailRenderer : public Renderer {
public:
    ENGINE_COMPONENT(TrailRenderer)

    void SetTime(float seconds) { _time = seconds; }
    void SetWidth(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    // Scales both widths, so one trail template serves objects of any size.
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float m) { _widthMultiplier = m; }
    void Clear() { _samples.clear(); }
    int PositionCount() const { return int(_samples.size()); }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    void LateUpdate() override;
    void OnEnable() override { Clear(); }
    void Render(DrawContext& ctx) override;

    template <class B>
    static void Reflect(B& b) {
        ReflectRenderer(b);
        b.Field("_time", &TrailRenderer::_time);
        b.Field("_startWidth", &TrailRenderer::_startWidth);
        b.Field("_endWidth", &TrailRenderer::_endWidth);
        b.Field("_widthMultiplier", &TrailRenderer::_widthMultiplier);
        b.Field("_startColor", &TrailRenderer::_startColor);
        b.Field("_endColor", &TrailRenderer::_endColor);
        b.Field("_minVertexDistance", &TrailRenderer::_minVertexDistance);
        b.Field("_emitting", &TrailRenderer::_emitting);
    }

private:
    struct Sample {
        Vector3 position;
        double time;
    };
    float _time = 0.5f;
    float _startWidth = 0.2f, _endWidth = 0.f;
    float _widthMultiplier = 1.f;
    Color _startColor = Color::White(), _endColor = Color::White().WithAlpha(0.f);
    float _minVertexDistance = 0.05f;
    bool _emitting = true;

    // Builds the band for now into _mesh; false when there is none.
    bool BuildBand();
    void RenderRibbon(DrawContext& ctx);

    std::deque<Sample> _samples;  // newest first
    Mesh _mesh;
    std::vector<Vertex> _scratch;
    std::vector<Vector2> _points;
    std::vector<float> _widths;
    std::vector<Color> _colors;
};

}  // namespace engine
