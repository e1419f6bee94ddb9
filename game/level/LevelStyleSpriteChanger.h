#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Swaps single sprites for a style's variants: on the first frame of a catalogue level, the first change
// listing the level's style puts its image on its renderer.
class LevelStyleSpriteChanger : public engine::Component {
public:
    ENGINE_COMPONENT(LevelStyleSpriteChanger)

    struct Change {
        engine::Ref<engine::SpriteRenderer> Render;
        std::vector<int> Styles;
        std::string Sprite;  // image resource path

        template <class B>
        static void Reflect(B& b) {
            b.Field("Render", &Change::Render);
            b.Field("Styles", &Change::Styles);
            b.Field("Sprite", &Change::Sprite);
        }
    };

    void Start() override;
    // Applies the first change listing the style; false when none does.
    bool Apply(int style);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_changes", &LevelStyleSpriteChanger::_changes);
    }

private:
    std::vector<Change> _changes;
};

}  // namespace game
