/*
 * Finds the active window's type name, testing IsExist first so that Instance is not called
 * without a manager.
 */
#include "game/core/ActiveWindow.h"

#include "game/ui/WindowManager.h"

namespace game {

std::string ActiveWindowName() {
    WindowManager* manager = WindowManager::IsExist() ? WindowManager::Instance() : nullptr;
    WindowBase* window = manager ? manager->GetActiveWindow() : nullptr;
    return window ? window->TypeName() : "None";
}

}  // namespace game
