#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class LevelMaster;

// One arrow icon per arrow the level allows; each shot shrinks the leftmost one still shown. Only a mirror
// of the shots: the level controller enforces the limit. Hidden for an archer without a limit.
class ArrowCounterUi : public engine::Component {
public:
    ENGINE_COMPONENT(ArrowCounterUi)

    static constexpr int PictureChild = 0;

    // The icons still shown, leftmost first.
    int ShownArrows() const { return int(_arrows.size()); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_arrowTransform", &ArrowCounterUi::_arrowTransform)
            .Field("_arrowPrefab", &ArrowCounterUi::_arrowPrefab);
    }

private:
    void Start() override;
    void OnGameStart();
    void OnFire();

    engine::Ref<engine::Transform> _arrowTransform;
    std::shared_ptr<const engine::Template> _arrowPrefab;
    std::vector<engine::Ref<engine::GameObject>> _arrows;
    engine::Ref<LevelMaster> _master;
    engine::Subscription _gameStart;
    engine::Subscription _fire;
};

}  // namespace game
