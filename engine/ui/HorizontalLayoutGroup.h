#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ENGINE_COMPONENT(HorizontalLayoutGroup)
    template <class B>
    static void Reflect(B& b) {
        HorizontalOrVerticalLayoutGroup::Reflect(b);
    }
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine
