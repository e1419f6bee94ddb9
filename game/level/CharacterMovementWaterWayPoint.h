#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// A node of a water level's hand-made route network: swimmers steer from node to node along the links.
class CharacterMovementWaterWayPoint : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterMovementWaterWayPoint)

    // How near two nodes must be for the controller to offer them as neighbours.
    static constexpr float ConnectDistance = 3.f;

    std::vector<engine::Ref<CharacterMovementWaterWayPoint>> Neighborhoods;

    bool HasNeighborhoods(const CharacterMovementWaterWayPoint* other) const;
    // A random linked node, or none (logged) when it has no links.
    CharacterMovementWaterWayPoint* GetRandomNeighborhood() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Neighborhoods", &CharacterMovementWaterWayPoint::Neighborhoods);
    }
};

}  // namespace game
