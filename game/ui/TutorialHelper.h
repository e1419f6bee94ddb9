#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace game {

class Cupidon;

// What both tutorial overlays share: they go away once an arrow first strikes something the archer can
// pair, taking a second object with them when one is set.
class TutorialHelper : public engine::Component {
public:
    Cupidon* GetCupidon() const;
    void OnHit();

protected:
    void Start() override;

    engine::Ref<Cupidon> _cupidon;  // found in the scene when not set
    engine::Ref<engine::GameObject> _tutorial;
    engine::Ref<engine::GameObject> _destroyExtra;

private:
    engine::Subscription _hit;
};

}  // namespace game
