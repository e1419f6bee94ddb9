/*
 * Builds the two overlays of the local ad SDK, the test ad and the debugger page, as object trees
 * on canvases of their own. Small helpers place a node by its Box and add an image, text or button
 * to it. The overlays make no decisions: a press only runs the callback given at construction, and
 * the owner then updates the text or calls Remove. The objects are held through Ref and looked up
 * again at each use.
 */
#include "engine/platform/ads/AdsOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr int AdCanvasOrder = 30000;  // above any game canvas
// One above the ad, so a debugger page opened during an ad covers it.
constexpr int DebuggerCanvasOrder = AdCanvasOrder + 1;

// Where the anchors coincide, size is the plain size. Where they span the parent, it is a
// difference: with a centred pivot, a width of -40 leaves 20 free on each side.
struct Box {
    Vector2 anchorMin, anchorMax;  // in the parent's rect
    Vector2 pivot;
    Vector2 position;  // of the pivot from the anchors
    Vector2 size;      // added to the anchored span
};

const Box Stretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};

GameObject* Node(const char* name, Transform& parent, const Box& box) {
    auto* go = GameObject::Create(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(box.anchorMin);
    rt->SetAnchorMax(box.anchorMax);
    rt->SetPivot(box.pivot);
    rt->SetSizeDelta(box.size);
    rt->SetAnchoredPosition(box.position);
    return go;
}

Image* Panel(const char* name, Transform& parent, const Box& box, Color color, float corner = 0.f) {
    auto* image = Node(name, parent, box)->AddComponent<Image>();
    image->SetColor(color);
    if (corner > 0.f) image->SetShape(ImageShape::RoundedBox, corner);
    return image;
}

Text* Label(const char* name, Transform& parent, const Box& box, const std::string& text, int size,
            TextAnchor align = TextAnchor::MiddleCenter, Color color = Color::White()) {
    auto* label = Node(name, parent, box)->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(align);
    label->SetColor(color);
    return label;
}

// The button sits on the panel's own object, with the label as a child stretched over it, so the
// returned component's gameObject() is the whole button and hiding it hides the label too.
Button* TextButton(const char* name, Transform& parent, const Box& box, const std::string& text,
                   Color color) {
    auto* image = Panel(name, parent, box, color, 12.f);
    Label("Label", image->transform(), Stretch, text, 28);
    return image->gameObject().AddComponent<Button>();
}

// The canvas has no parent and is marked to survive scene loads, so it stays until Dispose. Sizes
// are in units of a 1280 by 720 reference screen.
GameObject* TopCanvas(const char* name, int order) {
    auto* go = GameObject::Create(name);
    go->SetDontDestroyOnLoad(true);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    canvas->SetReferenceResolution({1280.f, 720.f}, 0.5f);
    return go;
}

void Dispose(Ref<GameObject>& root) {
    if (auto* go = root.Get()) {
        // Destruction waits for the end of the frame, so the tree is switched off first to take it
        // off the screen at once. Clearing the reference makes a second call do nothing.
        go->SetActive(false);
        if (auto* world = go->GetWorld()) world->Destroy(go);
    }
    root = nullptr;
}

}  // namespace

// Both callbacks must be callable, since a press invokes them unchecked. They are copied into the
// handlers, so the caller's function objects need not outlive this call.
AdScreen::AdScreen(AdFormat format, const AdInfo& info, std::function<void()> onClose,
                   std::function<void()> onClick) {
    auto* root = TopCanvas("TestAdScreen", AdCanvasOrder);
    _root = root;
    Transform& t = root->transform();
    // The backdrop catches every touch, so nothing of the game underneath can be pressed.
    Panel("Backdrop", t, Stretch, Color::FromBytes(18, 20, 32));
    auto* body = Panel(BodyName, t, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {760, 330}},
                       Color::FromBytes(235, 92, 124), 28.f);
    _bodyClick = body->gameObject().AddComponent<Button>()->OnClick.Subscribe([onClick] { onClick(); });
    Label("Title", body->transform(), {{0, 0.55f}, {1, 1}, {0.5f, 0.5f}, {}, {-40, 0}}, "Test ad", 84);
    std::string kind = format == AdFormat::Rewarded ? "Rewarded video" : "Interstitial";
    Label("Kind", body->transform(), {{0, 0.3f}, {1, 0.55f}, {0.5f, 0.5f}, {}, {-40, 0}},
          kind + " from " + info.NetworkName, 30);
    Label("Hint", body->transform(), {{0, 0}, {1, 0.3f}, {0.5f, 0.5f}, {}, {-40, 0}},
          "Not a real advertisement. Tap here to visit the advertiser.", 22, TextAnchor::MiddleCenter,
          Color::FromBytes(255, 230, 236));
    _status = Label("Status", t, {{0, 0}, {1, 0}, {0.5f, 0.f}, {0, 40}, {0, 70}}, "", 36);
    auto* close = TextButton(CloseButtonName, t, {{1, 1}, {1, 1}, {1, 1}, {-30, -30}, {170, 70}}, "Close",
                             Color::FromBytes(70, 76, 100));
    _closeClick = close->OnClick.Subscribe([onClose] { onClose(); });
    _close = &close->gameObject();
    // Starts hidden; SetStatus with closeVisible true brings it up.
    close->gameObject().SetActive(false);
}

// Each call sets the button's visibility anew, so a caller that only wants new text must still
// pass the current state.
void AdScreen::SetStatus(const std::string& status, bool closeVisible) {
    if (auto* s = _status.Get()) s->SetText(status);
    if (auto* c = _close.Get()) c->SetActive(closeVisible);
}

// Does not run onClose; that callback belongs to the button alone.
void AdScreen::Remove() {
    Dispose(_root);
}

DebuggerPage::DebuggerPage(std::function<void()> onClose) {
    auto* root = TopCanvas("MediationDebugger", DebuggerCanvasOrder);
    _root = root;
    auto* panel = Panel("Panel", root->transform(), {{0.1f, 0.08f}, {0.9f, 0.92f}, {0.5f, 0.5f}, {}, {}},
                        Color{0.05f, 0.06f, 0.1f, 0.94f}, 16.f);
    Label("Title", panel->transform(), {{0, 1}, {1, 1}, {0.5f, 1.f}, {0, -16}, {-40, 50}},
          "Mediation debugger", 34, TextAnchor::MiddleLeft);
    // Leaves 70 free above and 50 below: half of 120 is 60, and the shift of -10 moves the text
    // down. The title ends at 16 + 50 = 66, just above it.
    _text = Label("Report", panel->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -10}, {-40, -120}}, "", 22,
                  TextAnchor::UpperLeft);
    auto* close =
        TextButton("DebuggerCloseButton", panel->transform(), {{1, 1}, {1, 1}, {1, 1}, {-16, -12}, {150, 56}},
                   "Close", Color::FromBytes(70, 76, 100));
    _closeClick = close->OnClick.Subscribe([onClose] { onClose(); });
}

void DebuggerPage::SetText(const std::string& text) {
    if (auto* t = _text.Get()) t->SetText(text);
}

void DebuggerPage::Remove() {
    Dispose(_root);
}

}  // namespace engine
