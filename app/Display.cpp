/*
 * Opens the display and saves pictures through the world's render system, turning failures into a
 * message for the caller.
 */
#include "app/Display.h"

#include "engine/render/RenderSystem.h"

namespace app {

bool ScreenshotsAvailable() {
    return true;
}

bool OpenDisplay(engine::World& world, std::string& error) {
    auto& render = world.GetSystem<engine::RenderSystem>();
    // A headless renderer in a run that did not ask for one means the window failed to open.
    if (!world.Options().headless && render.Headless()) {
        error = "cannot open a window (is there a display?); run with --headless to play without one";
        return false;
    }
    return true;
}

bool SaveScreenshot(engine::World& world, const std::string& path, std::string& error) {
    if (world.GetSystem<engine::RenderSystem>().SaveScreenshot(path)) return true;
    error = "cannot write the screenshot " + path;
    return false;
}

}  // namespace app
