/*
 * Declares the switch between the two places and the state it needs for the way back. Check only
 * prepares the climb; Location changes later, when the space component activates or deactivates
 * the space location.
 */
#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace game {

class MM_Arrow;
class MM_Bow;
class MM_Space;

// Earth or space: a very strong shot leaves the earth behind for a slow-motion climb among the planets.
class MM_LocationManager : public engine::Component {
public:
    ENGINE_COMPONENT(MM_LocationManager)
    enum class Locations { Earth = 0, Space = 1 };
    // The height the earth is moved to while the arrow is in space.
    static constexpr float EarthAway = -10000.f;

    Locations Location = Locations::Earth;

    void Check(MM_Arrow& arrow);
    void ActivateSpaceLocation();
    void DeactivateSpaceLocation();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_earth", &MM_LocationManager::_earth)
            .Field("_space", &MM_LocationManager::_space)
            .Field("bow", &MM_LocationManager::bow);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::GameObject> _earth;
    engine::Ref<MM_Space> _space;
    engine::Ref<MM_Bow> bow;
    engine::Ref<MM_Arrow> _arrow;
    // Valid once Check has run with a main camera; DeactivateSpaceLocation writes it back to the
    // background.
    engine::Color _lastBackgroundColor;
    engine::Subscription _fire;
};

}  // namespace game
