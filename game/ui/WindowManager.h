#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "game/core/data/Paths.h"
#include "game/ui/Manager.h"

namespace game {

class WindowBase;

// Creates windows on demand from "Game/Prefabs/Windows/<class>", keeps one instance per class (hidden ones
// are reused), hands every shown window the next value of the world's sorting order and tells windows when
// they become current again. Windows are children of the manager, so they outlive scene loads until Clear.
class WindowManager : public Manager<WindowManager> {
public:
    ENGINE_COMPONENT(WindowManager)

    // Options of one Show call.
    struct WindowSettings {
        // While the window is the current one, the game is paused.
        bool Pause = false;
        // Carried with the window; nothing reads it.
        bool Sound = false;
    };

    // Where "ShowWindow_<class>" and "CloseWindow_<class>" go in the running world; the analytics service
    // plugs in here. None drops them.
    using CustomEventHandler = std::function<void(const std::string& name)>;
    static void SetCustomEvent(CustomEventHandler handler);
    static const CustomEventHandler& CustomEvent();

    // (The overloads without options stand in for default arguments, which the options record, being
    // declared in this class, cannot be yet.)
    template <class T>
    T* Show(WindowSettings settings) {
        return static_cast<T*>(Present<T>(FirstOf<T>(false), settings));
    }
    template <class T>
    T* Show() {
        return Show<T>(WindowSettings{});
    }
    // The same with the candidate given: none makes a new T.
    template <class T>
    WindowBase* Show(WindowBase* window, WindowSettings settings) {
        return Present<T>(window, settings);
    }
    template <class T>
    WindowBase* Show(WindowBase* window) {
        return Present<T>(window, WindowSettings{});
    }
    // The same for a window known only by its class name (its class may live where the caller cannot
    // see it); none when its resource is missing or holds another class.
    WindowBase* ShowByName(const std::string& typeName, WindowSettings settings);
    WindowBase* ShowByName(const std::string& typeName) { return ShowByName(typeName, WindowSettings{}); }

    template <class T>
    bool IsOpen() const {
        return FirstOf<T>(true) != nullptr;
    }
    template <class T>
    bool IsClosed() const {
        return !IsOpen<T>();
    }
    // The first shown T, or none.
    template <class T>
    T* Get() const {
        return static_cast<T*>(FirstOf<T>(true));
    }

    // The shown window with the highest sorting order, the first in list order among equals.
    WindowBase* GetActiveWindow() const;
    // Whether every other shown window has a lower sorting order.
    bool IsCurrent(const WindowBase* window) const;
    std::vector<WindowBase*> GetAllWindowsWithLayerMore(int layer) const;

    // Closes the last shown window when it is a T (and takes its order back), else the first T listed.
    template <class T>
    void Close(bool withDestroy, bool withSound) {
        WindowBase* last = LastShown();
        if (last && dynamic_cast<T*>(last)) {
            SetSortingOrder(SortingOrder() - 1);
            CloseWindow(last, withDestroy, withSound);
        } else {
            CloseWindow(FirstOf<T>(false), withDestroy, withSound);
        }
    }
    void Close(WindowBase* window, bool withDestroy, bool withSound);
    // The one place windows close; a window that is none or already closing is ignored.
    void CloseWindow(WindowBase* window, bool withDestroy, bool withSound);
    // Destroys every window not tagged as a system window, silently, and restarts the order.
    void Clear();

    // The order the last shown window got, in the running world (1 when none was shown).
    static int SortingOrder();
    static void SetSortingOrder(int order);

    // Every window created and not destroyed, in creation order.
    std::vector<WindowBase*> Windows() const;

    static constexpr const char* AboveAllTag = "UiWindowAboveAll";
    static constexpr const char* SystemTag = "UiWindowSystem";

private:
    void Start() override { SetSortingOrder(1); }

    template <class T>
    WindowBase* FirstOf(bool shownOnly) const {
        for (auto* w : Windows())
            if (dynamic_cast<T*>(w) && (!shownOnly || IsShown(*w))) return w;
        return nullptr;
    }
    template <class T>
    WindowBase* Present(WindowBase* window, WindowSettings settings) {
        return Present(T::StaticTypeName(), window, settings,
                       [](WindowBase& w) { return dynamic_cast<T*>(&w) != nullptr; });
    }
    WindowBase* Present(const std::string& typeName, WindowBase* window, const WindowSettings& settings,
                        const std::function<bool(WindowBase&)>& isWanted);
    WindowBase* Create(const std::string& typeName, int order, const WindowSettings& settings,
                       const std::function<bool(WindowBase&)>& isWanted);
    void BringForward(WindowBase& window, int order, const WindowSettings& settings);
    WindowBase* LastShown() const;
    // Only the top window shows its ribbon; a fade or splash over it (a system window) hides nothing.
    void RefreshRibbons();
    static bool IsShown(const WindowBase& window);
    static void Report(const char* prefix, const std::string& typeName);
    static void SetPause(bool pause);

    std::vector<engine::Ref<WindowBase>> _windows;
};

}  // namespace game

// The windows themselves; here so that every user of the manager sees both.
#include "game/ui/WindowBase.h"  // IWYU pragma: export
