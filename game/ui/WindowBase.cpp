/*
 * Holds what windows share: their canvases, ribbons, settings and state flags. Awake collects the
 * canvases and ribbons that the later calls work on, so a derived class that overrides it must
 * call it too. OnShow then stores the settings, binds the camera and ends in the OnReady hook,
 * while closing is left to the window manager.
 */
#include "game/ui/WindowBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Utils.h"
#include "game/ui/WindowManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowBase);

namespace {

// Walks the tree depth first. A ribbon's own children are not searched, since hiding the ribbon
// hides them with it.
void FindRibbons(engine::Transform& t, std::vector<engine::Ref<engine::GameObject>>& out) {
    for (auto* child : t.Children()) {
        if (child->gameObject().Name == WindowBase::RibbonName)
            out.emplace_back(&child->gameObject());
        else
            FindRibbons(*child, out);
    }
}

}  // namespace

void WindowBase::Awake() {
    Canvases.clear();
    for (auto* canvas : gameObject().GetComponentsInChildren<engine::Canvas>(true))
        Canvases.emplace_back(canvas);
    _ribbons.clear();
    FindRibbons(transform(), _ribbons);
}

// Showing restores only the ribbons that an earlier hide switched off, so one that was already
// inactive stays inactive. Hiding twice adds nothing to the list, as the ribbons are inactive by
// then.
void WindowBase::ShowRibbons(bool shown) {
    if (shown) {
        for (auto& ribbon : _hiddenRibbons)
            if (ribbon) ribbon->SetActive(true);
        _hiddenRibbons.clear();
        return;
    }
    for (auto& ribbon : _ribbons)
        if (ribbon && ribbon->ActiveSelf()) {
            ribbon->SetActive(false);
            _hiddenRibbons.push_back(ribbon);
        }
}

void WindowBase::Close() {
    if (auto* manager = WindowManager::Instance()) manager->Close(this, false, true);
}

void WindowBase::OnShow(WindowManager::WindowSettings settings) {
    Settings = settings;
    RefreshCamera();
    IsClosing = false;
    // Last, so that OnReady finds the settings and camera in place and IsClosing cleared.
    Ready();
}

void WindowBase::Ready() {
    IsReady = true;
    OnReady();
}

void WindowBase::RefreshCamera() {
    bool unbound = false;
    for (auto& canvas : Canvases)
        if (canvas && !canvas->WorldCamera()) unbound = true;
    // The camera is looked up only when some canvas lacks one; then every canvas gets it, even
    // those already bound.
    if (!unbound) return;
    engine::GameObject* camera = Utils::FindUiCamera();
    for (auto& canvas : Canvases)
        if (canvas) canvas->SetWorldCamera(camera);
}

void WindowBase::SetSortingOrder(int sortingOrder) {
    SortingOrder = sortingOrder;
    for (auto& canvas : Canvases)
        if (canvas) canvas->SetSortingOrder(sortingOrder);
}

engine::Vector3 WindowBase::GetWorldToUi(engine::Vector3 pos) const {
    engine::Canvas* canvas = Canvases.empty() ? nullptr : Canvases.front().Get();
    // Without a canvas or a main camera the result is a default vector, which callers cannot tell
    // from a real position.
    if (!canvas || !engine::Camera::Main()) return {};
    return Utils::WorldToUISpace(*canvas, pos);
}

bool WindowBase::IsCurrent() const {
    auto* manager = WindowManager::Instance();
    return manager && manager->IsCurrent(this);
}

}  // namespace game
