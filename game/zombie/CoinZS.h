#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

// A coin that bursts out of a zombie (decoration: the gold is paid already). It falls through the ground.
class CoinZS : public engine::Component {
public:
    ENGINE_COMPONENT(CoinZS)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_body", &CoinZS::_body);
    }

private:
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

    engine::Ref<engine::Collider2D> _body;
};

}  // namespace game
