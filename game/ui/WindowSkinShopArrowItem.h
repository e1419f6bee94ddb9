#pragma once

#include "game/ui/WindowSkinShopItem.h"

namespace game {

// The shop's view of an arrow skin.
class WindowSkinShopArrowItem : public WindowSkinShopItem {
public:
    ENGINE_COMPONENT(WindowSkinShopArrowItem)

    const SkinCategory& Category() const override { return SkinCategory::Arrows; }

    template <class B>
    static void Reflect(B& b) {
        WindowSkinShopItem::Reflect(b);
    }
};

}  // namespace game
