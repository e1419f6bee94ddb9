/*
 * Supplies the title as a string literal, valid for the whole run.
 */
#include "game/core/GameInfo.h"

namespace game {

const char* GameTitle() {
    return "Heartbow";
}

}  // namespace game
