#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Keeps its object turned towards the first thing it touches, for as long as they touch.
class RopePin : public engine::Component {
public:
    ENGINE_COMPONENT(RopePin)

    engine::GameObject* Touching() const { return _obj.Get(); }

private:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerExit2D(engine::Collider2D& col) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnCollisionExit2D(const engine::Collision2D& c) override;
    void Touch(engine::GameObject* other);
    void Leave(engine::GameObject* other);

    engine::Ref<engine::GameObject> _obj;
};

}  // namespace game
