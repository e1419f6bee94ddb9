#pragma once

#include "game/ui/WindowSkinShopItem.h"

namespace game {

// The shop's view of an archer skin.
class WindowSkinShopCupidonItem : public WindowSkinShopItem {
public:
    ENGINE_COMPONENT(WindowSkinShopCupidonItem)

    const SkinCategory& Category() const override { return SkinCategory::Cupidons; }

    template <class B>
    static void Reflect(B& b) {
        WindowSkinShopItem::Reflect(b);
    }
};

}  // namespace game
