#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ENGINE_COMPONENT(VerticalLayoutGroup)
    template <class B>
    static void Reflect(B& b) {
        HorizontalOrVerticalLayoutGroup::Reflect(b);
    }
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
