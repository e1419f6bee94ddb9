#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Gives every character's sprites a dark outline: a child "Outline" drawn behind them (order -10) with the
// same shape grown by a border, so each character reads as one silhouette against busy scenery.
class OutlineController : public engine::Component {
public:
    ENGINE_COMPONENT(OutlineController)

    static constexpr const char* OutlineName = "Outline";
    static constexpr int OutlineOrder = -10;

    // The outline of one sprite renderer (made once; a second call answers the same one).
    engine::SpriteRenderer* AddOutline(engine::SpriteRenderer& sprite) const;
    // Makes target the sprite's shape grown by the border on every side. A picture sprite becomes its own
    // silhouette in the outline colour, scaled up by the border.
    void ExpandSpriteSize(const engine::SpriteRenderer& sprite, engine::SpriteRenderer& target) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_showOutline", &OutlineController::_showOutline)
            .Field("_outlineColor", &OutlineController::_outlineColor)
            .Field("_outlineWidth", &OutlineController::_outlineWidth);
    }

private:
    void Awake() override;

    bool _showOutline = true;
    engine::Color _outlineColor{0.16f, 0.1f, 0.14f, 1.f};
    float _outlineWidth = 0.05f;  // world units at scale 1
};

}  // namespace game
