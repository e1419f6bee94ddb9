/*
 * Works out how canvas units map to screen pixels. The scale, pixel rect and screen matrices are
 * settled by the root canvas, found by climbing through enabled canvases; a nested canvas forwards
 * to it and takes only its size from its own rect. PixelRect feeds ScaleFactor, and both feed Size
 * and CanvasToScreen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

// Children lay out in the canvas's rect, so a canvas always has one.
void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

// Which canvas an object is under (Canvas::Of) changes as a canvas comes and goes: a hierarchy change.
void Canvas::OnEnable() {
    gameObject().GetWorld()->GetSystem<UiSystem>().AddCanvas(this);
    Transform::NoteHierarchyChange();
}

void Canvas::OnDisable() {
    // The system may be absent here, and then there is no list to leave.
    if (auto* ui = gameObject().GetWorld()->FindSystem<UiSystem>()) ui->RemoveCanvas(this);
    Transform::NoteHierarchyChange();
}

void Canvas::SetReferenceResolution(Vector2 size, float matchWidthOrHeight) {
    _referenceResolution = size;
    _matchWidthOrHeight = matchWidthOrHeight;
}

bool Canvas::IsRoot() const {
    Transform* parent = transform().Parent();
    return !parent || !Of(*parent);
}

Canvas* Canvas::Of(const Transform& t) {
    // Starts at t itself and climbs past disabled canvases.
    for (const Transform* p = &t; p; p = p->Parent())
        if (auto* c = p->gameObject().FindComponent<Canvas>([](const Canvas& c) { return c.Enabled(); }))
            return c;
    return nullptr;
}

static Canvas& RootOf(const Canvas& canvas) {
    const Canvas* c = &canvas;
    // Each step starts from the parent, since Of would find an enabled canvas again from its own
    // transform and never end.
    while (!c->IsRoot())
        c = Canvas::Of(*c->transform().Parent());
    return const_cast<Canvas&>(*c);
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootOf(*this);
    if (&root != this) return root.ScaleFactor();
    Vector2 ref = _referenceResolution;
    if (ref.x <= 0.f || ref.y <= 0.f) return 1.f;
    Rect pixels = PixelRect();
    if (pixels.width <= 0.f || pixels.height <= 0.f) return 1.f;
    if (_screenMatchMode == ScreenMatchMode::Expand)
        return std::min(pixels.width / ref.x, pixels.height / ref.y);
    // Blending logarithms lets opposite ratios cancel: 2 in width and 0.5 in height, matched at
    // 0.5, give 1 and -1, so a scale of 1, where a plain average gives 1.25.
    float logWidth = std::log2(pixels.width / ref.x);
    float logHeight = std::log2(pixels.height / ref.y);
    return std::exp2(logWidth + (logHeight - logWidth) * _matchWidthOrHeight);
}

Vector2 Canvas::Size() const {
    if (!IsRoot()) {
        auto* rt = gameObject().GetComponent<RectTransform>();
        return rt ? RectSize(rt->GetRect()) : Vector2{};
    }
    return RectSize(PixelRect()) / ScaleFactor();
}

Rect Canvas::PixelRect() const {
    const Canvas& root = RootOf(*this);
    UiSystem& ui = gameObject().GetWorld()->GetSystem<UiSystem>();
    if (&root != this) return root.PixelRect();
    if (_renderMode == RenderMode::ScreenSpaceCamera && _camera) return ui.CameraPixelRect(*_camera);
    Vector2 screen = ui.ScreenSize();
    return {0.f, 0.f, screen.x, screen.y};
}

Matrix4x4 Canvas::CanvasToScreen() const {
    const Canvas& root = RootOf(*this);
    // This ends after one hop, because LocalToScreen asks the root, which takes the branch below.
    if (&root != this) return LocalToScreen(transform());
    float s = ScaleFactor();
    return Matrix4x4::TRS(RectCenter(PixelRect()), Quaternion::Identity(), {s, s, 1.f});
}

Matrix4x4 Canvas::LocalToScreen(const Transform& t) const {
    const Canvas& root = RootOf(*this);
    // Read right to left: object to world, world to root canvas, root canvas to pixels.
    return root.CanvasToScreen() * root.transform().WorldToLocalMatrix() * t.LocalToWorldMatrix();
}

}  // namespace engine
