#include "app/Display.h"

namespace app {

bool ScreenshotsAvailable() {
    return false;
}

bool OpenDisplay(engine::World& world, std::string& error) {
    if (world.Options().headless) return true;
    error = "a window needs the drawing layer, which this build does not have yet; run with --headless";
    return false;
}

bool SaveScreenshot(engine::World&, const std::string& path, std::string& error) {
    error = "cannot write " + path + ": this build has no drawing layer yet";
    return false;
}

}  // namespace app
