#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/city/Building.h"
#include "game/core/data/Buildings.h"

namespace game {

class LevelMasterCity;

// A fixed spot of the city on which one building may stand: empty, showing a preview, or carrying a real
// building (which is final for the visit).
class BuildPlace : public engine::Component {
public:
    ENGINE_COMPONENT(BuildPlace)

    // Raised when a real (not preview) building has been placed.
    engine::Event<> OnBuildEvent;

    void Init(LevelMasterCity* master);
    void Select();
    void DeSelect();
    void Build(const data::Building& b, bool fake);
    void ClearFake();

    int Number() const { return _number; }
    // The building object standing on the place, or null.
    Building* GetBuilding() const { return _building.Get(); }
    bool IsFake() const { return _isFake; }
    engine::Transform* Container() const { return _container ? &_container->transform() : nullptr; }
    bool IsSelected() const { return _selectEffect && _selectEffect->ActiveSelf(); }

    void Awake() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_number", &BuildPlace::_number)
            .Field("_container", &BuildPlace::_container)
            .Field("_selectEffect", &BuildPlace::_selectEffect)
            .Field("_buildEffectPrefab", &BuildPlace::_buildEffectPrefab)
            .Field("_buildEffectSecondPrefab", &BuildPlace::_buildEffectSecondPrefab);
    }

private:
    void SpawnEffect(const std::shared_ptr<const engine::Template>& prefab);

    int _number = 0;
    engine::Ref<Building> _building;
    bool _isFake = false;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::GameObject> _selectEffect;
    std::shared_ptr<const engine::Template> _buildEffectPrefab;
    std::shared_ptr<const engine::Template> _buildEffectSecondPrefab;
    engine::Ref<LevelMasterCity> _master;
};

}  // namespace game
