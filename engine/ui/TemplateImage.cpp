/*
 * Bakes the vector sprites of a template into one coloured mesh and draws that mesh fitted into
 * the rect. Read builds a detached copy of the template, gathers the visible sprites in drawing
 * order and stores their triangles and bounding box in the root's space. Draw reads again when the
 * path differs from the one last read, and refits the vertices only when the rect, the colour or
 * the shapes have changed.
 */
#include "engine/ui/TemplateImage.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ObjectTree.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiPainter.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TemplateImage);

namespace {

// Active itself and under active parents (a built copy outside the world has no hierarchy state yet).
bool ActiveUpTo(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        if (!t->gameObject().ActiveSelf()) return false;
    return true;
}

}  // namespace

void TemplateImage::SetTemplate(std::string path) {
    _template = std::move(path);
    Read();
}

void TemplateImage::Awake() {
    Read();
}

void TemplateImage::Read() {
    // Marked as read before anything can fail, so a missing or broken template leaves an empty
    // picture and is not loaded again at each draw.
    _hasRead = true;
    _read = _template;
    // The kept vertices belong to the old shapes and must not be drawn with the new indices.
    _kept = false;
    _shapes.Clear();
    _bounds = {};
    if (_template.empty()) return;
    auto original = Resources::Load(_template);
    if (!original) return;
    DetachedObjects objects;
    std::string error;
    if (!original->Build(objects, error)) {
        Log::Error(error);
        return;
    }
    struct Piece {
        int layer, order;
        SpriteRenderer* sprite;
    };
    std::vector<Piece> pieces;
    for (auto& object : objects) {
        if (!ActiveUpTo(*object)) continue;
        object->ForEachComponent<SpriteRenderer>([&](SpriteRenderer* s) {
            if (s->Enabled() && s->Image().empty())
                pieces.push_back({SortingLayers::IndexOf(s->SortingLayerName()), s->SortingOrder(), s});
        });
    }
    // The world's drawing order: sorting layer, then order in layer, then creation order.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    // Cancels the root's own placement, so the picture does not depend on where the template's
    // root stands.
    const Matrix4x4 toRoot = objects.front()->transform().WorldToLocalMatrix();
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Piece& piece : pieces) {
        SpriteRenderer& s = *piece.sprite;
        const Mesh& mesh = s.LocalMesh();
        // Applied from right to left: flip about the sprite's origin, out to the world, then back
        // into the root's space.
        Matrix4x4 m =
            toRoot * s.transform().LocalToWorldMatrix() *
            Matrix4x4::TRS({}, Quaternion::Identity(), {s.FlipX() ? -1.f : 1.f, s.FlipY() ? -1.f : 1.f, 1.f});
        // Mesh indices count from 0 for each sprite; with 4 vertices already stored, index 2
        // becomes 6.
        const int first = int(_shapes.vertices.size());
        for (const Vertex& v : mesh.vertices) {
            Vector3 p = m.MultiplyPoint({v.position.x, v.position.y, 0.f});
            _shapes.vertices.push_back({{p.x, p.y}, v.color * s.GetColor(), v.uv});
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        for (int i : mesh.indices)
            _shapes.indices.push_back(first + i);
    }
    // Without vertices lo and hi are still infinite, so the bounds stay empty.
    if (!_shapes.vertices.empty()) _bounds = RectFromMinMax(lo, hi);
}

void TemplateImage::Draw(UiPainter& painter) {
    if (!_hasRead || _read != _template) Read();
    Rect r = GetRect();
    if (r.width <= 0.f || r.height <= 0.f || _shapes.indices.empty()) return;
    // The scale below divides by both sides, so a picture with no width or no height is not drawn.
    if (_bounds.width <= 0.f || _bounds.height <= 0.f) return;
    Color c = _color * _tint;
    c.a *= painter.alpha;
    if (c.a <= 0.f) return;
    // The colour includes the painter's alpha, so a fade refits the vertices at each step.
    if (!_kept || !(r == _keptRect) || !(c == _keptColor)) {
        _kept = true;
        _keptRect = r;
        _keptColor = c;
        // The whole picture fits the rect, keeping its shape, centred.
        const float scale = std::min(r.width / _bounds.width, r.height / _bounds.height);
        // A 2 by 1 picture in a 100 by 100 rect takes the smaller of 50 and 100 as scale and
        // covers 100 by 50 about the centre.
        const Vector2 from = RectCenter(_bounds), to = RectCenter(r);
        _vertices.resize(_shapes.vertices.size());
        for (size_t i = 0; i < _vertices.size(); ++i) {
            const Vertex& v = _shapes.vertices[i];
            _vertices[i] = {to + (v.position - from) * scale, v.color * c, v.uv};
        }
    }
    painter.Draw(_vertices, _shapes.indices, nullptr);
}

}  // namespace engine
