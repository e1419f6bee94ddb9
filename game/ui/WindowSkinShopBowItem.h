#pragma once

#include "game/ui/WindowSkinShopItem.h"

namespace game {

// The shop's view of a bow skin.
class WindowSkinShopBowItem : public WindowSkinShopItem {
public:
    ENGINE_COMPONENT(WindowSkinShopBowItem)

    const SkinCategory& Category() const override { return SkinCategory::Bows; }

    template <class B>
    static void Reflect(B& b) {
        WindowSkinShopItem::Reflect(b);
    }
};

}  // namespace game
