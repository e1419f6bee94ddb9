#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/math/Matrix.h"
#include "engine/render/MeshData.h"
#include "engine/render/Perspective.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

// Draws a low-poly mesh file through its transform: only the faces turned to the camera (both sides of a
// double-sided mesh), far faces first (by the mesh's tree of planes), each shaded flat by the current Light
// (a default from above and in front without one) and tinted by Color. Sorted with the other visuals by
// its bounds' centre.
class MeshRenderer : public Renderer, public ColorTarget, public AlphaTarget {
public:
    ENGINE_COMPONENT(MeshRenderer)

    const std::shared_ptr<const MeshData>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const MeshData> mesh) {
        _mesh = std::move(mesh);
        _drawnKept = false;  // a new mesh may sit where a freed one was
    }
    // By resource path ("Game/Meshes/City/House1"); false with one error line, leaving no mesh.
    bool SetMesh(const std::string& resourcePath);
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // A shape key's weight, 0 (the mesh as written) to 100 (moved by the key's full offsets).
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    bool Lit() const { return _lit; }
    void SetLit(bool lit) { _lit = lit; }

    Color GetTweenColor() const override { return _color; }
    void SetTweenColor(Color c) override { _color = c; }
    float GetTweenAlpha() const override { return _color.a; }
    void SetTweenAlpha(float a) override { _color.a = a; }

    void Render(DrawContext& ctx) override;
    Vector3 DepthPoint() const override;

    template <class B>
    static void Reflect(B& b) {
        ReflectRenderer(b);
        b.Field("_mesh", &MeshRenderer::_mesh);
        b.Field("_color", &MeshRenderer::_color);
        b.Field("_lit", &MeshRenderer::_lit);
        b.Field("_blendShapeWeights", &MeshRenderer::_blendShapeWeights);
    }

private:
    struct FaceToDraw {
        int face;
        float shade[3];  // light per channel
    };
    bool Culled(const DrawContext& ctx, const Matrix4x4& toView) const;

    std::shared_ptr<const MeshData> _mesh;
    Color _color = Color::White();
    bool _lit = true;
    std::vector<float> _blendShapeWeights;

    // Everything the screen triangles follow from. A frame that sees the same again (a still camera on a
    // still mesh in the same light) draws the triangles kept from the last one.
    struct DrawnFrom {
        Matrix4x4 toView;
        Vector3 eye, forward, towardLight;
        Color lightColor, color;
        float ambient, intensity;
        Perspective projection;
        const MeshData* mesh;
        float weights[MeshData::MaxShapeKeys];
        Color fogColor;
        float fogStart, fogEnd;
        bool perspective, lit, fog;
    };
    static_assert(std::is_trivially_copyable_v<DrawnFrom>, "compared and kept byte for byte");
    DrawnFrom _drawnFrom;
    bool _drawnKept = false;

    std::vector<FaceToDraw> _faces;
    std::vector<Vector3> _points;    // the vertices as the camera sees them
    std::vector<unsigned> _outside;  // in perspective: the view's planes each lies outside of
    std::vector<Vector2> _screen;    // and where each inside them all lands
    std::vector<Vertex> _out;        // the screen triangles last drawn
};

}  // namespace engine
