/*
 * Shows, stacks and closes windows, and keeps the pause and the ribbons in step with them. Both
 * ways of showing meet in Present, which picks the sorting order and then either brings an
 * existing window forward or has Create load one; closing ends in CloseWindow, which hands over to
 * a window still shown. Two orders are in use: the list keeps creation order, while the sorting
 * order rises with each showing. Reusing a window raises its sorting order but leaves its place in
 * the list.
 */
#include "game/ui/WindowManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/AudioManager.h"
#include "game/services/TimeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowManager);

namespace {

// What the window manager keeps per world, whether or not a manager exists yet.
struct WindowState {
    // Present adds one before handing an order out, so the first window shown gets 2.
    int sortingOrder = 1;
    WindowManager::CustomEventHandler customEvent;
};

WindowState& State() {
    return engine::World::Get().Slot<WindowState>();
}

}  // namespace

void WindowManager::SetCustomEvent(CustomEventHandler handler) {
    State().customEvent = std::move(handler);
}

const WindowManager::CustomEventHandler& WindowManager::CustomEvent() {
    return State().customEvent;
}

int WindowManager::SortingOrder() {
    return State().sortingOrder;
}

void WindowManager::SetSortingOrder(int order) {
    State().sortingOrder = order;
}

// A fresh list of plain pointers, with destroyed windows left out. Callers can loop over it while
// window callbacks show or close others, since that changes _windows and not this copy.
std::vector<WindowBase*> WindowManager::Windows() const {
    std::vector<WindowBase*> out;
    for (auto& w : _windows)
        if (w) out.push_back(w.Get());
    return out;
}

bool WindowManager::IsShown(const WindowBase& window) {
    return window.gameObject().ActiveSelf();
}

void WindowManager::Report(const char* prefix, const std::string& typeName) {
    if (const auto& handler = CustomEvent()) handler(prefix + typeName);
}

void WindowManager::SetPause(bool pause) {
    if (auto* time = TimeManager::Instance()) time->SetPause(pause);
}

WindowBase* WindowManager::Create(const std::string& typeName, int order, const WindowSettings& settings,
                                  const std::function<bool(WindowBase&)>& isWanted) {
    auto original = engine::Resources::Load(data::Paths::WindowsFolder + typeName);
    if (!original) return nullptr;  // the loader logged the missing resource
    engine::GameObject* copy = engine::Instantiate(original, &transform());
    auto* window = copy ? copy->GetComponent<WindowBase>() : nullptr;
    // The resource is found by name only, so the class of what it holds is checked here. A copy of
    // the wrong kind is destroyed at once and never reaches the list.
    if (!window || !isWanted(*window)) {
        engine::Log::Error(engine::Str("window: ", original->File(), " holds no ", typeName));
        if (copy) engine::DestroyImmediate(copy);
        return nullptr;
    }
    window->SetSortingOrder(order);
    // Listed, and given its order, before OnShow runs, so code called from there already finds the
    // window through the manager.
    _windows.emplace_back(window);
    window->OnShow(settings);
    return window;
}

WindowBase* WindowManager::ShowByName(const std::string& typeName, WindowSettings settings) {
    // Matches the exact class name, where the template versions also accept derived classes. The
    // same test serves to find an existing window, shown or hidden, and to check a newly loaded
    // one.
    auto isWanted = [&typeName](WindowBase& w) { return w.TypeName() == typeName; };
    WindowBase* window = nullptr;
    for (auto* w : Windows())
        if (isWanted(*w)) {
            window = w;
            break;
        }
    return Present(typeName, window, settings, isWanted);
}

WindowBase* WindowManager::Present(const std::string& typeName, WindowBase* window,
                                   const WindowSettings& settings,
                                   const std::function<bool(WindowBase&)>& isWanted) {
    // Above every window still shown: the order a closed window gave back may be one a shown window holds.
    int order = SortingOrder() + 1;
    // With the counter at 3 and another shown window at 5, the order becomes max(4, 6) = 6.
    // Closing windows and the one being shown do not count.
    for (auto* w : Windows())
        if (w != window && IsShown(*w) && !w->IsClosing) order = std::max(order, w->SortingOrder + 1);
    // Stored before the window is told, so a window opened from its OnShow gets a higher order
    // still.
    SetSortingOrder(order);
    Report("ShowWindow_", typeName);
    if (window)
        BringForward(*window, order, settings);
    else
        window = Create(typeName, order, settings, isWanted);
    // Only ever switches the pause on: showing a window without Pause leaves the present state
    // alone.
    if (window && settings.Pause) SetPause(true);
    RefreshRibbons();
    return window;
}

void WindowManager::RefreshRibbons() {
    auto covers = [](const WindowBase& w) {
        return IsShown(w) && !w.IsClosing && !w.gameObject().CompareTag(AboveAllTag) &&
               !w.gameObject().CompareTag(SystemTag);
    };
    WindowBase* top = nullptr;
    // With equal orders the later created window wins. Hidden, closing and tagged windows cannot
    // be top, yet the loop below still tells them to hide their ribbons.
    for (auto* w : Windows())
        if (covers(*w) && (!top || w->SortingOrder >= top->SortingOrder)) top = w;
    for (auto* w : Windows())
        w->ShowRibbons(w == top);
}

void WindowManager::BringForward(WindowBase& window, int order, const WindowSettings& settings) {
    window.transform().SetAsLastSibling();
    window.SetSortingOrder(order);
    // A window already on screen is only told it is current again, and the new settings do not
    // reach it; a hidden one is activated first and then gets OnShow with them.
    if (IsShown(window)) {
        window.OnBecameCurrent();
    } else {
        window.gameObject().SetActive(true);
        window.OnShow(settings);
    }
}

WindowBase* WindowManager::GetActiveWindow() const {
    WindowBase* best = nullptr;
    for (auto* w : Windows())
        if (IsShown(*w) && (!best || w->SortingOrder > best->SortingOrder)) best = w;
    return best;
}

bool WindowManager::IsCurrent(const WindowBase* window) const {
    if (!window) return false;
    // Another shown window with an equal order is enough to say no. Whether the window itself is
    // shown is not tested.
    for (auto* w : Windows())
        if (w != window && IsShown(*w) && w->SortingOrder >= window->SortingOrder) return false;
    return true;
}

std::vector<WindowBase*> WindowManager::GetAllWindowsWithLayerMore(int layer) const {
    std::vector<WindowBase*> out;
    for (auto* w : Windows())
        if (IsShown(*w) && w->SortingOrder > layer) out.push_back(w);
    return out;
}

// Goes by creation order, not sorting order: if A was created before B and A is then brought
// forward, this still returns B.
WindowBase* WindowManager::LastShown() const {
    auto windows = Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (IsShown(**it)) return *it;
    return nullptr;
}

void WindowManager::Close(WindowBase* window, bool withDestroy, bool withSound) {
    // Must come before the closing, after which the window no longer counts as shown. CloseWindow
    // itself leaves the counter alone.
    if (window && LastShown() == window) SetSortingOrder(SortingOrder() - 1);
    CloseWindow(window, withDestroy, withSound);
}

void WindowManager::CloseWindow(WindowBase* window, bool withDestroy, bool withSound) {
    if (!window || window->IsClosing) return;
    Report("CloseWindow_", window->TypeName());
    // Lifted first and set again below if the window taking over wants it, so closing one of two
    // pausing windows leaves the game paused.
    if (window->Settings.Pause) SetPause(false);
    if (withSound)
        if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("close");
    window->OnClose();
    if (withDestroy) {
        // Taken off the list right away, so the search below cannot pick it, whenever the object
        // itself goes. A window that is only hidden stays listed for reuse.
        std::erase_if(_windows, [&](const engine::Ref<WindowBase>& w) { return !w || w.Get() == window; });
        engine::Destroy(&window->gameObject());
    } else {
        window->gameObject().SetActive(false);
    }
    // Read again here because OnClose may have shown or closed other windows. Only the latest
    // created one still shown is told it is current.
    auto windows = Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        WindowBase* w = *it;
        if (!IsShown(*w) || w->IsClosing) continue;
        if (w->Settings.Pause) SetPause(true);
        w->OnBecameCurrent();
        break;
    }
    RefreshRibbons();
}

void WindowManager::Clear() {
    std::vector<WindowBase*> doomed;
    for (auto* w : Windows())
        if (!w->gameObject().CompareTag(AboveAllTag) && !w->gameObject().CompareTag(SystemTag))
            doomed.push_back(w);
    // The list is cleaned before the first object is destroyed, so it holds none of them while
    // they go. OnClose and the close reports are not run.
    std::erase_if(_windows, [&](const engine::Ref<WindowBase>& w) {
        return !w || std::find(doomed.begin(), doomed.end(), w.Get()) != doomed.end();
    });
    for (auto* w : doomed)
        engine::Destroy(&w->gameObject());
    // Tagged windows that stay keep their own orders. If one is shown at 7, Present still gives
    // the next window 8 rather than 2.
    SetSortingOrder(1);
}

}  // namespace game
