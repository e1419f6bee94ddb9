#pragma once

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class Graphics;
class Renderer;

// The frame's pointer as the UI reads it.
struct PointerState {
    bool down = false;  // pressed this frame
    bool held = false;
    bool up = false;         // released this frame
    Vector2 position;        // screen pixels
    bool cancelled = false;  // the press ended without a release (the app paused): it clicks nothing
};

// Runs the UI: lays out every canvas, hit-tests the pointer against what is drawn (topmost canvas first,
// then the last drawn element) and sends pointer events to the nearest handler at or above the hit.
// It runs right after input, before fixed steps and Update.
class UiSystem : public Subsystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;
    int Order() const override { return -90; }
    void BeginFrame() override;
    void Draw() override;

    // Where the pointer comes from; the input system (when the world has one) unless replaced.
    void SetPointerSource(std::function<PointerState()> source) { _source = std::move(source); }
    // Whether the pointer is over a UI element that takes hits, this frame.
    bool IsPointerOverUi() const;
    // Whether the current (or just released) press began on UI.
    bool PressBeganOverUi() const { return _pressOverUi; }
    // Pixels the pointer must move from the press before a drag begins.
    float DragThreshold = 10.f;

    // The element hit at a screen point: the last drawn raycast target of the topmost canvas.
    GameObject* Raycast(Vector2 screen) const;

    // The screen centre of the UI object a script presses: by name ("ButtonNext") or by the end of its path
    // ("FailedPanel/ButtonRestart"), among objects that are active and on screen, preferring one that a
    // press at its centre would reach. False when nothing visible matches; reachable tells whether a press
    // there reaches the object now (nothing above it takes the press).
    bool FindPressPoint(const std::string& nameOrPath, Vector2& out, bool* reachable = nullptr);

    // Places every rect and runs layout groups, parents first, unless nothing that moves rects has changed
    // since the last pass.
    void UpdateLayout();
    // Enabled canvases from the bottom up: sorting order, then hierarchy order. Kept until a canvas or the
    // hierarchy changes; do not hold it across such a change.
    const std::vector<Canvas*>& SortedCanvases() const;
    // One drawn thing of a canvas with the screen rect it is clipped to.
    struct Element {
        Transform* transform = nullptr;
        Graphic* graphic = nullptr;
        Renderer* renderer = nullptr;  // a world sprite or effect under the canvas, instead of a graphic
        Rect clip;
        bool clipped = false;
        float alpha = 1.f;  // of the canvas groups at and above it
        // Where it draws: a sorting group's (or its own) order, then the group's (or its own) place.
        int order = 0, place = 0;
    };
    // The elements of one canvas in drawing order (hierarchy order, parents first).
    std::vector<Element> Elements(Canvas& canvas) const;
    // The same into a list the caller keeps (the list is cleared first).
    void Elements(Canvas& canvas, std::vector<Element>& out) const;

    // Draws every canvas, bottom up; the render system calls it after the cameras.
    void DrawCanvases(Graphics& g);
    FontLibrary& Fonts();

    Vector2 ScreenSize() const;
    // What texts show for the words they hold: the game's table, when it sets one (empty: the words as
    // they are). Setting it again (another language) redraws every text.
    using Translation = std::function<std::string(const std::string&)>;
    void SetTranslation(Translation translation);
    std::string Translate(const std::string& words) const;
    // Changes whenever the translation is set; texts keep what they show until it or their words change.
    unsigned long TranslationSerial() const { return _translationSerial; }
    // The part of the screen that no notch or rounded corner covers, in screen pixels: the insets the
    // world was given, else a notch's width on the left and right of a screen of 19.5:9 and wider.
    Rect SafeArea() const;
    static constexpr float NotchAspect = 19.5f / 9.f;
    static constexpr float NotchShare = 0.09f;  // of the screen's height
    Rect CameraPixelRect(GameObject& camera) const;
    // Screen pixels to the local space of an object under a canvas; false when not under one.
    static bool ScreenToLocal(const Transform& t, Vector2 screen, Vector2& local);
    // A rect of an object, as the screen-aligned box around it.
    static Rect ScreenBounds(const Transform& t, const Rect& local);

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

private:
    bool LayoutSettled();
    void DispatchPointer(const PointerState& p);
    void JoinRenderSystem();
    template <class Handler, class F>
    void Send(GameObject* target, const PointerEventData& data, F&& call);

    World& _world;
    std::function<PointerState()> _source;
    Translation _translation;
    unsigned long _translationSerial = 0;

    std::vector<Ref<Canvas>> _canvases;
    std::unique_ptr<FontLibrary> _fonts;
    Subscription _pass;
    // Only a press or a release needs the element under the pointer; in other frames it is found when
    // asked for.
    mutable bool _overUi = false;
    mutable bool _overUiStale = false;
    // The canvas order, kept while the hierarchy and every canvas's state stay as they were.
    struct CanvasState {
        const Canvas* canvas;
        bool active;
        int sortingOrder;
        bool operator==(const CanvasState&) const = default;
    };
    mutable std::vector<CanvasState> _sortedKey;
    mutable std::vector<CanvasState> _keyNow;
    mutable std::vector<Canvas*> _sorted;
    // A frame's lists, kept so that drawing allocates nothing once they have grown.
    std::vector<Canvas*> _layoutCanvases;
    std::vector<Canvas*> _drawCanvases;
    std::vector<Element> _drawElements;
    std::vector<Vertex> _painterScratch;
    mutable unsigned long _sortedVersion = ~0ul;
    // What the last layout pass saw: the layout and hierarchy versions and each canvas's size.
    unsigned long _layoutVersion = ~0ul;
    unsigned long _layoutHierarchy = ~0ul;
    std::vector<Vector2> _layoutSizes;
    bool _pressOverUi = false;
    bool _dragging = false;
    Vector2 _pressPosition;
    Vector2 _lastPosition;
    Ref<GameObject> _pressTarget;  // gets up, and the click when released on it
    Ref<GameObject> _dragTarget;
};

}  // namespace engine
