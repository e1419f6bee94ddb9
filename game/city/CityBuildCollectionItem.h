#pragma once

#include <optional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/core/Profile.h"
#include "game/core/data/Couples.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

// The parts of a kid tile that show whether the player owns the kid, shared by the collection's tiles
// and the settle window's candidates.
struct KidTileLook {
    engine::Color noneColor;
    engine::Image* background = nullptr;
    engine::GameObject* check = nullptr;
    engine::GameObject* unknown = nullptr;
    engine::Transform* container = nullptr;

    // No kid: the unknown mark on the plain colour. A kid: its 2D picture on the couple's colour, and the
    // check while it lives in a building.
    void Show(const Profile::Kid* kid, const data::Couple* couple) const;
};

// One couple of the catalogue in the kid collection: the kid's picture when the player owns it, an
// unknown mark otherwise.
class CityBuildCollectionItem : public engine::Component {
public:
    ENGINE_COMPONENT(CityBuildCollectionItem)

    void Init(const std::optional<Profile::Kid>& kid, const data::Couple* couple);

    const std::optional<Profile::Kid>& Kid() const { return _kid; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_noneColor", &CityBuildCollectionItem::_noneColor)
            .Field("_background", &CityBuildCollectionItem::_background)
            .Field("_check", &CityBuildCollectionItem::_check)
            .Field("_unknown", &CityBuildCollectionItem::_unknown)
            .Field("_container", &CityBuildCollectionItem::_container);
    }

private:
    engine::Color _noneColor;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::GameObject> _unknown;
    engine::Ref<engine::Transform> _container;

    std::optional<Profile::Kid> _kid;
};

}  // namespace game
