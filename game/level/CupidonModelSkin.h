#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// The root of an archer skin resource: which pieces go into which slots of the archer, and which of the
// archer's own pictures they replace.
class CupidonModelSkin : public engine::Component {
public:
    ENGINE_COMPONENT(CupidonModelSkin)

    struct Part {
        int Type = 0;
        // A piece of this skin (an object under its root), moved into the slot; none only hides the slot.
        engine::Ref<engine::GameObject> Obj;
        bool HideOriginal = true;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Type", &Part::Type).Field("Obj", &Part::Obj).Field("HideOriginal", &Part::HideOriginal);
        }
    };

    std::vector<Part> Parts;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Parts", &CupidonModelSkin::Parts);
    }
};

}  // namespace game
