#include "game/core/ActiveWindow.h"

namespace game {

std::string ActiveWindowName() {
    return "None";
}

}  // namespace game
