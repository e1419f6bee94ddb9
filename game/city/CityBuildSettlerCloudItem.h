#pragma once

#include <optional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/Profile.h"
#include "game/core/data/Couples.h"

namespace engine {
class Transform;
}

namespace game {

// One room of the building being settled: an empty cloud, or a cloud with the kid that will live there,
// whose picture pops up into it.
class CityBuildSettlerCloudItem : public engine::Component {
public:
    ENGINE_COMPONENT(CityBuildSettlerCloudItem)

    void Init(const std::optional<Profile::Kid>& kid, const data::Couple* couple);
    void Clear() { Init(std::nullopt, nullptr); }

    // The kid in this room, or none.
    const std::optional<Profile::Kid>& Kid() const { return _kid; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_backgroundOccupied", &CityBuildSettlerCloudItem::_backgroundOccupied)
            .Field("_backgroundEmpty", &CityBuildSettlerCloudItem::_backgroundEmpty)
            .Field("_container", &CityBuildSettlerCloudItem::_container);
    }

private:
    engine::Ref<engine::GameObject> _backgroundOccupied;
    engine::Ref<engine::GameObject> _backgroundEmpty;
    engine::Ref<engine::Transform> _container;

    std::optional<Profile::Kid> _kid;
};

}  // namespace game
