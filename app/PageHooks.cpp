// What the page asks the running game, in the browser build: where a UI object would be pressed, where a
// world point is on the screen, and the game's clock. The browser test drives real taps and drags with
// them, as a player's finger would reach those points.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

#include "engine/core/World.h"
#include "engine/platform/PageStorage.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace {
float gPoint[2];  // the last answer, in output pixels from the bottom-left corner
}

extern "C" {

// The centre of the visible UI object of that name or path end, one a press there reaches; null when none.
EMSCRIPTEN_KEEPALIVE const float* heartbow_press_point(const char* name) {
    engine::World* world = engine::World::Current();
    auto* ui = world ? world->FindSystem<engine::UiSystem>() : nullptr;
    engine::Vector2 centre;
    bool reachable = false;
    if (!ui || !ui->FindPressPoint(name, centre, &reachable) || !reachable) return nullptr;
    gPoint[0] = centre.x;
    gPoint[1] = centre.y;
    return gPoint;
}

EMSCRIPTEN_KEEPALIVE const float* heartbow_world_to_screen(float x, float y) {
    engine::Vector2 screen = engine::MainCameraWorldToScreen({x, y});
    gPoint[0] = screen.x;
    gPoint[1] = screen.y;
    return gPoint;
}

// Seconds since the scene started on the unscaled clock, the one input scripts are timed on.
EMSCRIPTEN_KEEPALIVE double heartbow_time() {
    engine::World* world = engine::World::Current();
    return world ? world->GetClock().unscaledTime : -1.0;
}

// Whether the game sees its saves lasting (false in a window that refuses the browser's storage).
EMSCRIPTEN_KEEPALIVE int heartbow_saves_last() {
    return engine::SavesOutlastThePage() ? 1 : 0;
}
}
#endif
