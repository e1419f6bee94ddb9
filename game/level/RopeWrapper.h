#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Rope;

// Gives a rope a shove in a random diagonal when play starts, so hanging things sway.
class RopeWrapper : public engine::Component {
public:
    ENGINE_COMPONENT(RopeWrapper)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_rope", &RopeWrapper::_rope).Field("_pushPower", &RopeWrapper::_pushPower);
    }

private:
    void Start() override;
    void OnDestroy() override { _onStart.Reset(); }
    void Shove();

    engine::Ref<Rope> _rope;
    float _pushPower = 100.f;
    engine::Subscription _onStart;
};

}  // namespace game
