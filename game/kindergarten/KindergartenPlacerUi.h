#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/core/Profile.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

class LevelMasterKindergarten;

// The chooser of a spot's kid: one entry per couple of the catalogue, the player's kids first (in the
// collection's order), then an empty entry for every kid still to be found.
class KindergartenPlacerUi : public engine::Component {
public:
    ENGINE_COMPONENT(KindergartenPlacerUi)

    // Opens or closes the chooser; spot taps are off while it is open.
    void Show(bool b);
    // Fills the list for the spot.
    void Init(int place);
    // The kid chosen for the spot goes there and the chooser closes.
    void OnClick(const Profile::Kid& kid);

    int PlaceBeingFilled() const { return _place; }
    engine::Transform* Container() const { return _container.Get(); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &KindergartenPlacerUi::_root)
            .Field("_container", &KindergartenPlacerUi::_container)
            .Field("_itemPrefab", &KindergartenPlacerUi::_itemPrefab);
    }

protected:
    void Start() override;

private:
    LevelMasterKindergarten* Master();

    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::Transform> _container;
    std::shared_ptr<const engine::Template> _itemPrefab;
    int _place = -1;
    engine::Ref<LevelMasterKindergarten> _master;
};

}  // namespace game
