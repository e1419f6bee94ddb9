#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// A trigger area that swaps scenery when something enters it: each original is hidden and its replacement
// shown.
class TechnicalCollider : public engine::Component {
public:
    ENGINE_COMPONENT(TechnicalCollider)

    struct ObjectForReplace {
        engine::Ref<engine::GameObject> Original;
        engine::Ref<engine::GameObject> Replacement;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Original", &ObjectForReplace::Original)
                .Field("Replacement", &ObjectForReplace::Replacement);
        }
    };

    template <class B>
    static void Reflect(B& b) {
        b.Field("_ignoreLayer", &TechnicalCollider::_ignoreLayer)
            .Field("_objectsForReplaces", &TechnicalCollider::_objectsForReplaces);
    }

private:
    void OnTriggerEnter2D(engine::Collider2D& col) override;

    int _ignoreLayer = 0;
    std::vector<ObjectForReplace> _objectsForReplaces;
};

}  // namespace game
