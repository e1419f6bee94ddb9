/*
 * Keeps the list of canvases, lays them out, routes the pointer to them and draws them. BeginFrame
 * updates the layout before DispatchPointer, so hit tests see current rects; drawing comes through
 * the pass registered with the render system, which checks the layout again. Drawing and hit
 * testing share SortedCanvases and Elements, one walking the lists forwards and the other
 * backwards, so what is painted last is hit first. Press and drag targets are held from press to
 * release as references that can turn empty, since handlers may destroy objects.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

UiSystem::UiSystem(World& world) : _world(world) {}

UiSystem::~UiSystem() = default;

void UiSystem::AddCanvas(Canvas* canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end())
        _canvases.emplace_back(canvas);
    RectTransform::NoteLayoutChange();
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    std::erase_if(_canvases, [canvas](const Ref<Canvas>& c) { return !c || c == canvas; });
    RectTransform::NoteLayoutChange();
}

Vector2 UiSystem::ScreenSize() const {
    return RenderSystem::OutputSize();
}

void UiSystem::SetTranslation(Translation translation) {
    _translation = std::move(translation);
    ++_translationSerial;
}

std::string UiSystem::Translate(const std::string& words) const {
    return _translation ? _translation(words) : words;
}

Rect UiSystem::SafeArea() const {
    Vector2 screen = ScreenSize();
    std::array<int, 4> insets{};
    if (_world.Options().safeArea) {
        insets = *_world.Options().safeArea;
    } else if (screen.y > 0.f && screen.x / screen.y >= NotchAspect - 0.01f) {
        int notch = int(std::lround(screen.y * NotchShare));
        // Insets run left, top, right, bottom. A 2340 by 1080 screen has a ratio of about 2.167,
        // so the notch is 1080 * 0.09 = 97.2, rounded to 97, and the result is {97, 0, 2146,
        // 1080}. The 0.01 in the test keeps rounding from excluding a screen at the limit.
        insets = {notch, 0, notch, 0};
    }
    float left = float(insets[0]), top = float(insets[1]), right = float(insets[2]),
          bottom = float(insets[3]);
    return {left, bottom, std::max(0.f, screen.x - left - right), std::max(0.f, screen.y - top - bottom)};
}

Rect UiSystem::CameraPixelRect(GameObject& camera) const {
    auto* cam = camera.GetComponent<Camera>();
    Vector2 size = cam ? cam->PixelSize() : ScreenSize();
    return {0.f, 0.f, size.x, size.y};
}

FontLibrary& UiSystem::Fonts() {
    if (!_fonts) _fonts = std::make_unique<FontLibrary>();
    return *_fonts;
}

void UiSystem::JoinRenderSystem() {
    // Called from both BeginFrame and Draw, so a render system that appears later is still found;
    // the check on the active pass keeps the canvases from being registered for drawing twice.
    if (_pass.Active()) return;
    if (auto* render = _world.FindSystem<RenderSystem>()) {
        _pass = render->AddPass(0, [this](Graphics& g) { DrawCanvases(g); });
        render->SetCameraPassFilter([](const Renderer& r) { return Canvas::Of(r.transform()) != nullptr; });
    }
}

void UiSystem::Draw() {
    JoinRenderSystem();
}

void UiSystem::DrawCanvases(Graphics& g) {
    UpdateLayout();
    // The vertex buffer is lent to the painter and taken back at the end, so its capacity carries
    // over to the next frame.
    UiPainter painter{g, {}, 1.f, 1.f, std::move(_painterScratch)};
    _drawCanvases = SortedCanvases();  // a copy: drawing may add or drop a canvas
    for (auto* canvas : _drawCanvases) {
        Elements(*canvas, _drawElements);
        for (auto& e : _drawElements) {
            painter.alpha = e.alpha;
            if (painter.alpha <= 0.f) continue;
            painter.toScreen = canvas->LocalToScreen(*e.transform);
            // The length of the x unit vector on screen gives the scale even under rotation: at
            // scale 2 turned by 90 degrees it is (0, 2), giving 2.
            Vector3 axis = painter.toScreen.MultiplyVector({1.f, 0.f, 0.f});
            painter.pixelScale = std::sqrt(axis.x * axis.x + axis.y * axis.y);
            if (e.clipped) g.PushClip(e.clip);
            if (e.graphic) {
                e.graphic->Draw(painter);
            } else {
                // A world renderer applies its own transform, so it gets the canvas's world-to-screen.
                Transform& ct = canvas->transform();
                DrawContext ctx{g, nullptr, canvas->LocalToScreen(ct) * ct.WorldToLocalMatrix(),
                                painter.pixelScale};
                e.renderer->Render(ctx);
            }
            if (e.clipped) g.PopClip();
        }
    }
    _painterScratch = std::move(painter.scratch);
}

bool UiSystem::ScreenToLocal(const Transform& t, Vector2 screen, Vector2& local) {
    Canvas* canvas = Canvas::Of(t);
    if (!canvas) return false;
    local = canvas->LocalToScreen(t).Inverse().MultiplyPoint(screen).XY();
    return true;
}

Rect UiSystem::ScreenBounds(const Transform& t, const Rect& local) {
    Canvas* canvas = Canvas::Of(t);
    if (!canvas) return local;
    Matrix4x4 m = canvas->LocalToScreen(t);
    const Vector2 corners[4] = {
        RectMin(local), {local.x, local.y + local.height}, RectMax(local), {local.x + local.width, local.y}};
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto c : corners) {
        Vector2 p = m.MultiplyPoint(c).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return RectFromMinMax(lo, hi);
}

namespace {

// Parents first; each object's rect is worked out once and handed to its children, so a deep tree costs
// one step per object rather than one walk up to the canvas per object.
void LayoutTree(Transform& t, const Rect& parentRect) {
    if (!t.gameObject().ActiveInHierarchy()) return;
    auto* rt = t.gameObject().GetComponent<RectTransform>();
    // The order matters: the object's own rect first, then the groups, which may change it, then
    // the children, which receive the result. An object without a RectTransform hands its children
    // an empty rect.
    if (rt) rt->ApplyIn(parentRect);
    for (auto* group : t.gameObject().GetComponents<LayoutGroup>())
        if (group->Enabled()) group->SetLayout();
    // Taken after the groups, which may size their own object to fit what they lay out.
    const Rect rect = rt ? rt->RectIn(parentRect) : Rect{};
    for (auto* child : t.Children())
        LayoutTree(*child, rect);
}

// Sibling indices from the root down, the root's own index first: hierarchy order compares as a path.
std::vector<int> HierarchyPath(const Transform& t, const std::map<const Transform*, int>& rootIndex) {
    std::vector<int> path;
    const Transform* p = &t;
    for (; p->Parent(); p = p->Parent())
        path.push_back(p->GetSiblingIndex());
    auto it = rootIndex.find(p);
    path.push_back(it == rootIndex.end() ? 0 : it->second);
    // The walk collects the leaf first, so the path is turned round. The second child of the third
    // root gets {2, 1}, which sorts before its own first child's {2, 1, 0}, so parents come before
    // children.
    std::reverse(path.begin(), path.end());
    return path;
}

// Walks depth first, listing an object before its children. Each call has its own clip and group
// state, so a mask or group affects its subtree and not its siblings. isRoot keeps the starting
// canvas from being skipped by the nested canvas test.
void CollectElements(Transform& t, bool isRoot, Rect clip, bool clipped, const CanvasGroup::State& above,
                     std::vector<UiSystem::Element>& out) {
    GameObject& go = t.gameObject();
    if (!go.ActiveInHierarchy()) return;
    if (!isRoot && go.FindComponent<Canvas>([](const Canvas& c) { return c.Enabled(); }))
        return;  // a nested canvas draws on its own
    if (auto* cam = go.GetComponent<Camera>(); cam && cam->Enabled() && cam->TargetTexture())
        return;  // a camera drawing into a picture draws what is below it
    auto* mask = go.GetComponent<Mask>();
    auto* rt = go.GetComponent<RectTransform>();
    if (mask && mask->Enabled() && rt) {
        Rect bounds = UiSystem::ScreenBounds(t, rt->GetRect());
        // Nested masks narrow each other: spans 0 to 100 and 50 to 200 leave 50 to 100. Bounds are
        // screen-aligned, so a rotated mask clips to the box around it, and the mask's own graphic
        // is clipped as well.
        clip = clipped ? Rect::Intersect(clip, bounds) : bounds;
        clipped = true;
    }
    const CanvasGroup::State groups = CanvasGroup::Within(t, above);
    go.ForEachComponent<Graphic>([&](Graphic* g) {
        if (g->Enabled()) out.push_back({&t, g, nullptr, clip, clipped, groups.alpha});
    });
    go.ForEachComponent<Renderer>([&](Renderer* r) {
        if (r->Enabled()) out.push_back({&t, nullptr, r, clip, clipped, groups.alpha});
    });
    for (auto* child : t.Children())
        CollectElements(*child, false, clip, clipped, groups, out);
}

// Finds the nearest object, starting with the given one, that has an active handler of this kind;
// a disabled handler is passed over and the climb goes on. A class implementing a handler
// interface must also be a Component, because the cast relies on it.
template <class Handler>
GameObject* Bubble(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->Parent())
        for (auto* h : t->gameObject().GetComponents<Handler>())
            if (dynamic_cast<Component*>(h)->IsActiveAndEnabled()) return &t->gameObject();
    return nullptr;
}

}  // namespace

bool UiSystem::LayoutSettled() {
    bool settled = _layoutVersion == RectTransform::LayoutVersion() &&
                   _layoutHierarchy == Transform::LayoutHierarchyVersion() &&
                   _layoutSizes.size() == _canvases.size();
    // Runs through the whole list even after a difference, because it also records the sizes for
    // the next comparison. An empty reference counts as size zero, and the resize below drops
    // entries left over from removed canvases.
    for (size_t i = 0; i < _canvases.size(); ++i) {
        Vector2 size = _canvases[i] ? _canvases[i]->Size() : Vector2{};
        if (i < _layoutSizes.size() && _layoutSizes[i] == size) continue;
        settled = false;
        if (i < _layoutSizes.size())
            _layoutSizes[i] = size;
        else
            _layoutSizes.push_back(size);
    }
    _layoutSizes.resize(_canvases.size());
    return settled;
}

void UiSystem::UpdateLayout() {
    if (LayoutSettled()) return;
    // Taken before the pass: a pass that still moves something (a group fitting what a later group sized)
    // runs once more next time.
    _layoutVersion = RectTransform::LayoutVersion();
    _layoutHierarchy = Transform::LayoutHierarchyVersion();
    _layoutCanvases = SortedCanvases();  // a copy: a layout may add or drop a canvas
    // Nested canvases are reached through the tree of their root, so starting from them too would
    // lay them out twice.
    for (auto* canvas : _layoutCanvases)
        if (canvas->IsRoot()) LayoutTree(canvas->transform(), {});
}

const std::vector<Canvas*>& UiSystem::SortedCanvases() const {
    _keyNow.clear();
    for (auto& c : _canvases)
        if (c) _keyNow.push_back({c.Get(), c->IsActiveAndEnabled(), c->SortingOrder()});
    // The key covers inactive canvases too, so enabling one or changing its order is noticed by
    // comparison alone. Swapping the two lists keeps the storage of both for reuse.
    if (_sortedVersion == Transform::HierarchyVersion() && _keyNow == _sortedKey) return _sorted;
    std::swap(_sortedKey, _keyNow);
    _sortedVersion = Transform::HierarchyVersion();
    std::map<const Transform*, int> rootIndex;
    int i = 0;
    for (auto* root : _world.RootObjects())
        rootIndex[&root->transform()] = i++;
    std::vector<std::pair<Canvas*, std::vector<int>>> keyed;
    for (auto& c : _canvases)
        if (c && c->IsActiveAndEnabled())
            keyed.emplace_back(c.Get(), HierarchyPath(c->transform(), rootIndex));
    // Paths compare index by index: at equal sorting order {0, 3} comes before {1}, whatever their
    // depth.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first->SortingOrder() != b.first->SortingOrder())
            return a.first->SortingOrder() < b.first->SortingOrder();
        return a.second < b.second;
    });
    _sorted.clear();
    for (auto& k : keyed)
        _sorted.push_back(k.first);
    return _sorted;
}

std::vector<UiSystem::Element> UiSystem::Elements(Canvas& canvas) const {
    std::vector<Element> out;
    Elements(canvas, out);
    return out;
}

void UiSystem::Elements(Canvas& canvas, std::vector<Element>& out) const {
    out.clear();
    // The groups above a nested canvas count too, up to the root canvas.
    const Transform* parent = canvas.IsRoot() ? nullptr : canvas.transform().Parent();
    CollectElements(canvas.transform(), true, {}, false,
                    parent ? CanvasGroup::Combined(*parent) : CanvasGroup::State{}, out);
    // World renderers keep their place in the hierarchy at order 0 and move above or below it by their order;
    // the renderers of a sorting group move together, by the group's order, to the place of its first one.
    // (A group's renderers lie below its object, so they come in one run of the list.)
    bool sorted = true;
    const SortingGroup* group = nullptr;
    int groupPlace = 0;
    // Example: a graphic at index 0 and two renderers of one order 0 group at 1 and 2, with own
    // orders 5 and 3. Both renderers get place 1, so they stay after the graphic as a block and
    // then sort as 3, 5.
    for (int i = 0; i < int(out.size()); ++i) {
        Element& e = out[size_t(i)];
        const SortingGroup* g = e.renderer ? e.renderer->Group() : nullptr;
        if (g && g != group) {
            group = g;
            groupPlace = i;
        }
        e.order = g ? g->SortingOrder() : e.renderer ? e.renderer->SortingOrder() : 0;
        e.place = g ? groupPlace : i;
        if (g || e.order != 0) sorted = false;
    }
    if (sorted) return;
    auto own = [](const Element& e) { return e.renderer ? e.renderer->SortingOrder() : 0; };
    std::stable_sort(out.begin(), out.end(), [&](const Element& a, const Element& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.place != b.place) return a.place < b.place;
        return own(a) < own(b);
    });
}

namespace {

// Whether the object's path ends with the given segments ("Panel/ButtonNext" matches ".../Panel/ButtonNext").
bool PathEndsWith(const Transform& t, const std::string& path) {
    const Transform* at = &t;
    size_t end = path.size();
    while (true) {
        // For "Panel/ButtonNext" the first search starts at 15 and finds the slash at 5, so
        // characters 6 to 15 are compared with this object; then end is 5, the search from 4 finds
        // none, and "Panel" is compared with the parent, which ends the match. Searching from end
        // - 1 steps over the slash already used.
        size_t slash = path.rfind('/', end == 0 ? 0 : end - 1);
        size_t begin = slash == std::string::npos ? 0 : slash + 1;
        if (!at || at->gameObject().Name != std::string_view(path).substr(begin, end - begin)) return false;
        if (slash == std::string::npos) return true;
        end = slash;
        at = at->Parent();
    }
}

bool IsUnder(const Transform* t, const Transform& ancestor) {
    for (; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

}  // namespace

bool UiSystem::FindPressPoint(const std::string& nameOrPath, Vector2& out, bool* reachable) {
    if (reachable) *reachable = false;
    UpdateLayout();
    Rect screen{0.f, 0.f, ScreenSize().x, ScreenSize().y};
    bool found = false;
    for (auto* rt : _world.FindObjectsOfType<RectTransform>()) {
        if (!Canvas::Of(rt->transform()) || !PathEndsWith(rt->transform(), nameOrPath)) continue;
        Rect bounds = Rect::Intersect(ScreenBounds(rt->transform(), rt->GetRect()), screen);
        if (bounds.width <= 0.f || bounds.height <= 0.f) continue;
        // The centre of the visible part, not of the whole rect: x from 900 to 1100 on a screen
        // 1000 wide gives 950.
        Vector2 centre{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
        GameObject* hit = Raycast(centre);
        // A hit on a descendant, such as a label on a button, counts as reaching the object.
        if (hit && IsUnder(&hit->transform(), rt->transform())) {
            out = centre;
            if (reachable) *reachable = true;
            return true;
        }
        // The first visible but covered match is kept as the answer if no later one can be
        // reached.
        if (!found) out = centre;
        found = true;
    }
    return found;
}

GameObject* UiSystem::Raycast(Vector2 screen) const {
    auto canvases = SortedCanvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto elements = Elements(**c);
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            if (!e->graphic) continue;
            Graphic& g = *e->graphic;
            if (!g.RaycastTarget() || (e->clipped && !RectHas(e->clip, screen))) continue;
            Vector2 local = (*c)->LocalToScreen(*e->transform).Inverse().MultiplyPoint(screen).XY();
            // Failing a test does not stop the search: a graphic whose groups do not block
            // raycasts lets the point through to whatever is drawn beneath it.
            if (!g.HitTest(local) || !CanvasGroup::Combined(*e->transform).blocksRaycasts) continue;
            return &g.gameObject();
        }
    }
    return nullptr;
}

void UiSystem::BeginFrame() {
    JoinRenderSystem();
    UpdateLayout();
    if (_source) {
        DispatchPointer(_source());
    } else if (auto* input = _world.FindSystem<InputSystem>()) {
        const auto& s = input->Current();
        DispatchPointer({s.down, s.held, s.up, s.position, s.cancelled});
    }
}

template <class Handler, class F>
void UiSystem::Send(GameObject* target, const PointerEventData& data, F&& call) {
    if (!target) return;
    // A handler may destroy the target or disable a later handler, so both are checked before each
    // call. The handlers share one copy of the data, leaving the caller's unchanged.
    Ref<GameObject> alive = target;
    PointerEventData d = data;
    d.Target = target;
    for (auto* h : target->GetComponents<Handler>()) {
        if (!alive) return;
        if (dynamic_cast<Component*>(h)->IsActiveAndEnabled()) call(*h, d);
    }
}

bool UiSystem::IsPointerOverUi() const {
    // The raycast is done on the first question after a dispatch without a press or release, and
    // its answer is kept until the next dispatch.
    if (_overUiStale) {
        _overUi = Raycast(_lastPosition) != nullptr;
        _overUiStale = false;
    }
    return _overUi;
}

void UiSystem::DispatchPointer(const PointerState& p) {
    GameObject* hit = nullptr;
    if (p.down || p.up) {
        hit = Raycast(p.position);
        _overUi = hit != nullptr;
    }
    _overUiStale = !(p.down || p.up);
    PointerEventData data;
    data.Position = p.position;
    if (p.down) {
        // Resetting the last position makes Delta zero on the press frame, so a finger landing far
        // from the previous touch does not report a jump.
        _pressPosition = _lastPosition = p.position;
        _dragging = false;
        _pressOverUi = _overUi;
        data.PressPosition = _pressPosition;
        GameObject* downTarget = Bubble<IPointerDownHandler>(hit);
        Send<IPointerDownHandler>(downTarget, data, [](auto& h, auto& d) { h.OnPointerDown(d); });
        _pressTarget = downTarget ? downTarget : Bubble<IPointerClickHandler>(hit);
        _dragTarget = Bubble<IDragHandler>(hit);
    }
    data.PressPosition = _pressPosition;
    data.Delta = p.position - _lastPosition;
    // The release frame counts as pressed, so a quick flick can begin, move and end a drag in one
    // call. With the default threshold, a press at (100, 100) and a pointer at (106, 108) are
    // exactly 10 apart, which is enough.
    bool pressed = p.held || p.up;
    if (pressed && _dragTarget && !_dragging &&
        Vector2::Distance(p.position, _pressPosition) >= DragThreshold) {
        _dragging = true;
        data.Dragging = true;
        Send<IBeginDragHandler>(_dragTarget.Get(), data, [](auto& h, auto& d) { h.OnBeginDrag(d); });
        // A drag taken by something other than the pressed element cancels its click.
        if (_pressTarget != _dragTarget) {
            Send<IPointerUpHandler>(_pressTarget.Get(), data, [](auto& h, auto& d) { h.OnPointerUp(d); });
            _pressTarget = nullptr;
        }
    }
    data.Dragging = _dragging;
    if (_dragging && data.Delta != Vector2{})
        Send<IDragHandler>(_dragTarget.Get(), data, [](auto& h, auto& d) { h.OnDrag(d); });
    if (p.up) {
        // The plain pointer is kept for comparison, while _pressTarget is asked again after the up
        // event, whose handler may have destroyed the object. A click needs the release to lead to
        // the same object; a cancelled press still gets its up and end-drag events but no click.
        GameObject* pressTarget = _pressTarget.Get();
        Send<IPointerUpHandler>(pressTarget, data, [](auto& h, auto& d) { h.OnPointerUp(d); });
        if (!p.cancelled && pressTarget && _pressTarget && Bubble<IPointerClickHandler>(hit) == pressTarget)
            Send<IPointerClickHandler>(pressTarget, data, [](auto& h, auto& d) { h.OnPointerClick(d); });
        if (_dragging)
            Send<IEndDragHandler>(_dragTarget.Get(), data, [](auto& h, auto& d) { h.OnEndDrag(d); });
        _pressTarget = nullptr;
        _dragTarget = nullptr;
        _dragging = false;
    }
    _lastPosition = p.position;
}

}  // namespace engine
