/*
 * Draws a mesh by walking its tree of planes from the camera, so the triangles come out far to
 * near without sorting. Render drops a mesh outside the view, then gathers view, light, tint,
 * weights and fog into one record and, when it equals the last one, submits the kept triangles in
 * _out again. Otherwise it shades each visible face, moves and projects the vertices once, and
 * joins the two into tinted, fogged triangles. The working arrays are members, so their storage is
 * reused from one call to the next.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/render/Light.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);

namespace {

// Without a light: from above, in front and a little from the right, as a sunny afternoon.
const Vector3 kDefaultLightDirection = Vector3{-0.32f, -0.77f, 0.56f}.Normalized();
constexpr float kDefaultAmbient = 0.45f;

// A normal through the inverse transpose of a transform (right for scaled and mirrored objects).
Vector3 TransformNormal(const Matrix4x4& inverse, Vector3 n) {
    // Reads the columns of the inverse as rows, which is the transpose. With x scaled by 2, the
    // normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing, still square to the stretched slope
    // (2, -1, 0); the plain matrix would give (2, 1, 0), which is not.
    return Vector3{inverse.At(0, 0) * n.x + inverse.At(1, 0) * n.y + inverse.At(2, 0) * n.z,
                   inverse.At(0, 1) * n.x + inverse.At(1, 1) * n.y + inverse.At(2, 1) * n.z,
                   inverse.At(0, 2) * n.x + inverse.At(1, 2) * n.y + inverse.At(2, 2) * n.z}
        .Normalized();
}

float LargestScale(const Matrix4x4& m) {
    // The length of a column is how far one unit along that local axis reaches after the
    // transform; a scale of (1, 3, 2) gives 3.
    float sx = Vector3{m.At(0, 0), m.At(1, 0), m.At(2, 0)}.Magnitude();
    float sy = Vector3{m.At(0, 1), m.At(1, 1), m.At(2, 1)}.Magnitude();
    float sz = Vector3{m.At(0, 2), m.At(1, 2), m.At(2, 2)}.Magnitude();
    return std::max({sx, sy, sz});
}

}  // namespace

bool MeshRenderer::SetMesh(const std::string& resourcePath) {
    std::string error;
    _mesh = MeshData::Load(resourcePath, error);
    // The record compares meshes by address, and a new mesh may land where a freed one was, so the
    // kept triangles are dropped outright. A failed load leaves _mesh null and Render then draws
    // nothing.
    _drawnKept = false;
    if (!_mesh) Log::Error("MeshRenderer on " + gameObject().Name + ": " + error);
    return _mesh != nullptr;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && size_t(index) < _blendShapeWeights.size() ? _blendShapeWeights[size_t(index)] : 0.f;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || size_t(index) >= MeshData::MaxShapeKeys) return;
    // Grows only as far as needed and fills the gap with 0: setting index 2 first gives 0, 0,
    // weight. GetBlendShapeWeight answers 0 past the end.
    if (size_t(index) >= _blendShapeWeights.size()) _blendShapeWeights.resize(size_t(index) + 1, 0.f);
    _blendShapeWeights[size_t(index)] = weight;
}

Vector3 MeshRenderer::DepthPoint() const {
    if (!_mesh) return transform().Position();
    return transform().LocalToWorldMatrix().MultiplyPoint(_mesh->boundsCentre);
}

// Whether the bounds lie wholly outside what a perspective camera shows.
bool MeshRenderer::Culled(const DrawContext& ctx, const Matrix4x4& toView) const {
    if (!ctx.perspective) return false;
    const Perspective& p = ctx.perspective->Projection();
    Vector3 c = toView.MultiplyPoint(_mesh->boundsCentre);
    float r = _mesh->boundsRadius * LargestScale(toView);
    if (c.z + r < p.nearClip || c.z - r > p.farClip) return true;
    // The four side planes through the eye, normals pointing in.
    const Vector3 sides[4] = {{p.focal, 0.f, p.centre.x},
                              {-p.focal, 0.f, p.centre.x},
                              {0.f, p.focal, p.centre.y},
                              {0.f, -p.focal, p.centre.y}};
    // The left plane holds the points where focal * x + centre.x * z = 0: with focal 500 and
    // centre.x 400, x = -8 at z = 10 gives -4000 + 4000. Normalizing makes the dot product a true
    // distance that can be compared with r. A sphere near a corner of the view may pass all four
    // tests and be drawn in vain, which costs only time.
    for (Vector3 n : sides)
        if (Vector3::Dot(n.Normalized(), c) < -r) return true;
    return false;
}

void MeshRenderer::Render(DrawContext& ctx) {
    if (!_mesh || _mesh->faces.empty()) return;
    const MeshData& mesh = *_mesh;
    const Matrix4x4& toWorld = transform().LocalToWorldMatrix();
    Matrix4x4 toView = ctx.worldToScreen * toWorld;
    if (Culled(ctx, toView)) return;

    Matrix4x4 inverse = toWorld.Inverse();
    Vector3 eye, forward{0.f, 0.f, 1.f};
    if (ctx.camera) {
        eye = ctx.camera->transform().Position();
        forward = ctx.camera->transform().Forward();
    }
    bool perspective = ctx.perspective != nullptr;
    // Points against the light's travel, so a face turned to the light has a positive dot product
    // with it.
    Vector3 towardLight = -kDefaultLightDirection;
    Color lightColor = Color::White();
    float ambient = kDefaultAmbient, intensity = 1.f;
    if (Light* light = Light::Current()) {
        towardLight = -light->Direction().Normalized();
        lightColor = light->GetColor();
        ambient = light->Ambient();
        intensity = light->Intensity();
    }

    DrawnFrom now;
    std::memset(static_cast<void*>(&now), 0, sizeof now);  // compared byte for byte, padding included
    // A new input to the drawing needs a field here too, or a change in it would go on showing the
    // kept triangles. Fields that do not apply, such as the fog colour while fog is off, stay zero
    // and so cause no rebuild.
    now.toView = toView;
    now.eye = eye;
    now.forward = forward;
    now.towardLight = towardLight;
    now.lightColor = lightColor;
    now.color = _color;
    now.ambient = ambient;
    now.intensity = intensity;
    if (perspective) now.projection = ctx.perspective->Projection();
    now.mesh = &mesh;
    now.perspective = perspective;
    now.lit = _lit;
    for (size_t k = 0; k < mesh.shapeKeys.size(); ++k)
        now.weights[k] = GetBlendShapeWeight(int(k));
    const FogSettings& fog = Fog::Settings();
    now.fog = perspective && fog.enabled;
    if (now.fog) {
        now.fogColor = fog.color;
        now.fogStart = fog.start;
        now.fogEnd = fog.end;
    }
    if (_drawnKept && std::memcmp(&now, &_drawnFrom, sizeof now) == 0) {
        ctx.graphics.DrawTriangles(_out);
        return;
    }
    // Copied as bytes because plain assignment need not carry the padding, which memcmp looks at.
    std::memcpy(static_cast<void*>(&_drawnFrom), &now, sizeof now);
    _drawnKept = true;

    // The mesh's tree gives the faces far to near from the eye (or along the view of an orthographic camera).
    Vector3 eyeLocal = inverse.MultiplyPoint(eye);
    // The tree's planes are stored in mesh space, so the eye and direction are brought there once
    // instead of moving each plane out.
    Vector3 directionLocal = inverse.MultiplyVector(forward);
    _faces.clear();
    _out.clear();
    mesh.ForEachFaceFarToNear(perspective ? &eyeLocal : nullptr, directionLocal, [&](int f, bool front) {
        FaceToDraw draw{f, {1.f, 1.f, 1.f}};
        if (_lit) {
            Vector3 normal = TransformNormal(inverse, mesh.faces[size_t(f)].normal);
            if (!front) normal = -normal;  // the back of a double-sided face is what shows: light it
            // Ambient and diffuse share the range: with ambient 0.45, intensity 1 and a white
            // light, a face straight on gets 0.45 + 0.55 = 1, one at 60 degrees 0.45 + 0.275 =
            // 0.725, and one turned away 0.45.
            float diffuse = std::max(0.f, Vector3::Dot(normal, towardLight)) * intensity * (1.f - ambient);
            draw.shade[0] = ambient + diffuse * lightColor.r;
            draw.shade[1] = ambient + diffuse * lightColor.g;
            draw.shade[2] = ambient + diffuse * lightColor.b;
        }
        _faces.push_back(draw);
    });
    // _out was cleared above and the record is already stored, so an unchanged next call submits
    // an empty list.
    if (_faces.empty()) return;

    // Faces keep the order of the mesh as written: shape keys are meant for small moves (a bow's pull).
    _points.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vector3 v = mesh.vertices[i];
        // Weights run to 100, hence the 0.01: an offset of 0.2 at weight 50 moves the vertex by
        // 0.1. The offsets add up in mesh space, before the view transform.
        for (size_t k = 0; k < mesh.shapeKeys.size(); ++k)
            if (now.weights[k] != 0.f) v += mesh.shapeKeys[k][i] * (now.weights[k] * 0.01f);
        _points[i] = toView.MultiplyPoint(v);
    }
    // The floor keeps the division below from hitting zero when start and end coincide. With start
    // 10 and end 30, a depth of 15 gives t = 0.25.
    float fogSpan = now.fog ? std::max(1e-3f, now.fogEnd - now.fogStart) : 1.f;
    auto corner = [&](const FaceToDraw& draw, const MeshData::Face& face, int index) {
        Color base = face.vertexColors ? mesh.vertexColors[size_t(index)] : face.color;
        // Strong light can push the shade above 1, so each channel is capped: 0.8 * 1.55 = 1.24
        // becomes 1. Alpha takes the tint but no light.
        Color c{std::min(1.f, base.r * _color.r * draw.shade[0]),
                std::min(1.f, base.g * _color.g * draw.shade[1]),
                std::min(1.f, base.b * _color.b * draw.shade[2]), base.a * _color.a};
        const Vector3& p = _points[size_t(index)];
        if (now.fog) {
            // Per vertex, by depth: far corners melt into the fog's colour.
            float t = std::clamp((p.z - now.fogStart) / fogSpan, 0.f, 1.f);
            c = {c.r + (now.fogColor.r - c.r) * t, c.g + (now.fogColor.g - c.g) * t,
                 c.b + (now.fogColor.b - c.b) * t, c.a};
        }
        return ViewVertex{p, c, {}};
    };
    // In perspective each vertex is tested against the view's planes and projected once, whatever number of
    // faces share it.
    if (perspective) {
        _outside.resize(_points.size());
        _screen.resize(_points.size());
        for (size_t i = 0; i < _points.size(); ++i) {
            _outside[i] = ctx.perspective->Outside(_points[i]);
            // An outside vertex leaves its _screen slot unset or stale, so the triangle loop must
            // check _outside before reading it.
            if (!_outside[i]) _screen[i] = ctx.perspective->Projection().ToScreen(_points[i]);
        }
    }
    for (const FaceToDraw& draw : _faces) {
        const MeshData::Face& face = mesh.faces[size_t(draw.face)];
        const int* corners = mesh.corners.data() + face.first;
        ViewVertex first = corner(draw, face, corners[0]);
        ViewVertex previous = corner(draw, face, corners[1]);
        // A fan around corner 0, which relies on the face being convex: five corners give 0-1-2,
        // 0-2-3 and 0-3-4.
        for (int i = 2; i < face.count; ++i) {
            ViewVertex next = corner(draw, face, corners[i]);
            if (perspective) {
                const size_t a = size_t(corners[0]), b = size_t(corners[i - 1]), c = size_t(corners[i]);
                // One outside corner is enough to send the whole triangle on as view-space
                // vertices; only with all three inside are the ready screen positions used.
                if (_outside[a] | _outside[b] | _outside[c])
                    ctx.perspective->AddTriangle(first, previous, next);
                else
                    ctx.perspective->AddProjected({_screen[a], first.color, {}},
                                                  {_screen[b], previous.color, {}},
                                                  {_screen[c], next.color, {}});
            } else {
                for (const ViewVertex* v : {&first, &previous, &next})
                    _out.push_back({{v->position.x, v->position.y}, v->color, {}});
            }
            previous = next;
        }
    }
    // Brings the queued triangles into _out, so both kinds of camera leave there what the early
    // return submits again.
    if (perspective) ctx.perspective->TakePending(_out);
    ctx.graphics.DrawTriangles(_out);
}

}  // namespace engine
