#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

enum class LineStyle { Solid, Dashed, Dots };

// A polyline through points, in world space or in this object's space, with a width and a colour that runs
// from the start colour to the end colour. Dashed draws dash, gap, dash...; Dots draws a disc of half the
// width at every point (a trajectory preview made of dots).
class LineRenderer : public Renderer, public ColorTarget, public AlphaTarget {
public:
    ENGINE_COMPONENT(LineRenderer)

    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points) { _points = std::move(points); }
    void SetPosition(int index, Vector3 p) { _points.at(size_t(index)) = p; }
    int PositionCount() const { return int(_points.size()); }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    void SetWidth(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    void SetStyle(LineStyle style) { _style = style; }
    void SetDash(float dash, float gap) {
        _dashLength = dash;
        _gapLength = gap;
    }

    // The tint multiplies both end colours.
    Color GetTweenColor() const override { return _tint; }
    void SetTweenColor(Color c) override { _tint = c; }
    float GetTweenAlpha() const override { return _tint.a; }
    void SetTweenAlpha(float a) override { _tint.a = a; }

    void Render(DrawContext& ctx) override;

    template <class B>
    static void Reflect(B& b) {
        ReflectRenderer(b);
        b.Field("_points", &LineRenderer::_points);
        b.Field("_useWorldSpace", &LineRenderer::_useWorldSpace);
        b.Field("_startWidth", &LineRenderer::_startWidth);
        b.Field("_endWidth", &LineRenderer::_endWidth);
        b.Field("_startColor", &LineRenderer::_startColor);
        b.Field("_endColor", &LineRenderer::_endColor);
        b.Field("_style", &LineRenderer::_style);
        b.Field("_dashLength", &LineRenderer::_dashLength);
        b.Field("_gapLength", &LineRenderer::_gapLength);
    }

private:
    std::vector<Vector3> _points;
    bool _useWorldSpace = true;
    float _startWidth = 0.1f, _endWidth = 0.1f;
    Color _startColor = Color::White(), _endColor = Color::White();
    LineStyle _style = LineStyle::Solid;
    float _dashLength = 0.3f, _gapLength = 0.2f;
    Color _tint = Color::White();

    Mesh _mesh;
    std::vector<Vertex> _scratch;
};

// Builds the band of a world-space polyline with widths and colours along it; lines and trails share it.
// Dashed lines split it into dash pieces of dash length separated by gaps.
void BuildLine(Mesh& mesh, std::span<const Vector2> points, std::span<const float> widths,
               std::span<const Color> colors, float dash = 0.f, float gap = 0.f);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LineStyle, "Solid", "Dashed", "Dots");
