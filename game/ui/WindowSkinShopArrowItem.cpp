/*
 * Registers the item with the engine; its behaviour comes from the shared shop item class.
 */
#include "game/ui/WindowSkinShopArrowItem.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowSkinShopArrowItem);

}  // namespace game
