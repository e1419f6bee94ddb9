#pragma once

#include <functional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The civilians' ball: it bobs at the feet of whoever holds it, flies to the one it is passed to, and its
// shadow on the ground shrinks as it rises.
class CivilianToyFootball : public engine::Component {
public:
    ENGINE_COMPONENT(CivilianToyFootball)

    // Puts the ball at the holder's feet and starts its bobbing.
    void Bind(engine::Transform& holder);
    // Flies the ball to the point at the pass speed; arrived runs when it gets there.
    void Pass(engine::Vector3 to, std::function<void()> arrived);

    static constexpr float PassSpeed = 20.f;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_model", &CivilianToyFootball::_model).Field("_shadow", &CivilianToyFootball::_shadow);
    }

private:
    engine::Ref<engine::GameObject> _model;
    engine::Ref<engine::GameObject> _shadow;
    engine::Ref<engine::Transform> _home;  // where the ball lies between two holders
};

}  // namespace game
