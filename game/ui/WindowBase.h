#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/ui/WindowManager.h"

namespace engine {
class Canvas;
}

namespace game {

// A full-screen or modal piece of interface that the window manager creates from its resource, stacks by
// canvas sorting order, hides for reuse and tells when it is shown, current again or closed.
class WindowBase : public engine::Component {
public:
    ENGINE_COMPONENT(WindowBase)

    // Hides the window for reuse, with the close sound.
    virtual void Close();
    virtual void RefreshLanguage() {}
    // Overrides call the base first, then fill their content.
    virtual void OnShow(WindowManager::WindowSettings settings);
    // Shown again while shown, or the window above it closed.
    virtual void OnBecameCurrent() {}
    // Overrides call the base, then drop or run their own callbacks.
    virtual void OnClose() { IsClosing = true; }

    // Binds every canvas to the UI camera (or the main one) unless all of them have a camera already.
    void RefreshCamera();
    // Shows or hides the window's title ribbons (its objects named "Ribbon"): of stacked windows only the
    // top one shows its own. Hiding remembers which were shown, and showing brings back just those.
    void ShowRibbons(bool shown);
    static constexpr const char* RibbonName = "Ribbon";
    void SetSortingOrder(int sortingOrder);
    // A world point as a point on the window's first canvas, in world space; zero without a canvas.
    engine::Vector3 GetWorldToUi(engine::Vector3 pos) const;
    bool IsCurrent() const;

    std::vector<engine::Ref<engine::Canvas>> Canvases;
    bool IsClosing = false;
    int SortingOrder = 0;
    bool IsReady = false;
    WindowManager::WindowSettings Settings;

protected:
    // Collects the canvases and the ribbons of the window.
    void Awake() override;
    virtual void Ready();
    virtual void OnReady() {}

private:
    std::vector<engine::Ref<engine::GameObject>> _ribbons, _hiddenRibbons;
};

}  // namespace game
