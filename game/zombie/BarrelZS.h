#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Template;
}

namespace game {

class Arrow;
class ArrowEdgeReceiverZS;

// An explosive barrel: an arrow sets it off, and every ordinary zombie near it dies with it.
class BarrelZS : public engine::Component {
public:
    ENGINE_COMPONENT(BarrelZS)

    static constexpr float BlastRadius = 4.f;

    void OnArrow(Arrow* arrow);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_boomEffect", &BarrelZS::_boomEffect).Field("_receiver", &BarrelZS::_receiver);
    }

private:
    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<const engine::Template> _boomEffect;
    engine::Ref<ArrowEdgeReceiverZS> _receiver;
    engine::Subscription _onArrow;
    bool _blown = false;
};

}  // namespace game
