/*
 * Passes the pressed amount to a bow looked up at each press; without a bow nothing happens.
 */
#include "game/modes/monsterflight/MegaMonstersUi.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/modes/monsterflight/MM_Bow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MegaMonstersUi);

void MegaMonstersUi::OnClickPower(float a) {
    if (MM_Bow* bow = engine::FindObjectOfType<MM_Bow>()) bow->AddPower(a);
}

}  // namespace game
