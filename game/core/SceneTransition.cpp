/*
 * Picks, fades and drops the window that covers a scene change. Show chooses the window and keeps
 * it in _window, the fades act on it, and Close lets it go; without a window, the fades and Close
 * do nothing.
 */
#include "game/core/SceneTransition.h"

#include "game/ui/WindowManager.h"
#include "game/ui/WindowSplash.h"

namespace game {

namespace {

WindowFadeSettings Black(float time) {
    return WindowFadeSettings(time, engine::Color::Black());
}

}  // namespace

void SceneTransition::Show() {
    WindowManager* manager = WindowManager::Instance();
    if (!manager) return;
    if (_window && !_window->IsClosing) return;  // a replaced load's window still covers the screen
    // _firstLoad turns true once the first window is chosen, so only the first pass gets the
    // splash.
    _splash = !_firstLoad;
    _firstLoad = true;
    _window = _splash ? static_cast<WindowFade*>(manager->Show<WindowSplash>()) : manager->Show<WindowFade>();
}

void SceneTransition::FadeIn(float time) {
    if (_window) _window->FadeIn(Black(time));
}

void SceneTransition::FadeOut(float time) {
    if (_window) _window->FadeOut(Black(time));
}

void SceneTransition::Close() {
    if (!_window) return;
    if (_splash) {
        if (WindowManager* manager = WindowManager::Instance()) manager->Close(_window.Get(), true, true);
    } else {
        _window->Close();
    }
    _window = nullptr;
}

void SceneTransition::ClearWindows() {
    if (WindowManager* manager = WindowManager::Instance()) manager->Clear();
}

}  // namespace game
