#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "game/core/data/Data.h"

namespace game::data {

// One building of the city: the place it stands on, its level there, its price and how many kids it houses.
class Building : public Data {
public:
    enum class BuildType { Free = 0, Ads = 1, Gold = 2 };
    // NewStage buildings unlock one per completed stage; Free ones can be built at any time.
    enum class BuildPhase { NewStage = 0, Free = 1 };

    int Place() const { return _place; }
    int Level() const { return _level; }
    const std::string& Icon() const { return _icon; }
    const std::string& PrefabId() const { return _prefabId; }
    BuildType Type() const { return _type; }
    int Cost() const { return _cost; }
    BuildPhase Phase() const { return _phase; }
    int Queue() const { return _queue; }
    int Capacity() const { return _capacity; }
    // The building's template path, or the first building's when it has none.
    std::string GetModel() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_id", &Building::_id)
            .Field("_place", &Building::_place)
            .Field("_level", &Building::_level)
            .Field("_icon", &Building::_icon)
            .Field("_prefabId", &Building::_prefabId)
            .Field("_type", &Building::_type)
            .Field("_cost", &Building::_cost)
            .Field("_phase", &Building::_phase)
            .Field("_queue", &Building::_queue)
            .Field("_capacity", &Building::_capacity);
    }

private:
    int _place = 0;
    int _level = 0;
    std::string _icon;
    std::string _prefabId;
    BuildType _type = BuildType::Free;
    int _cost = 0;
    BuildPhase _phase = BuildPhase::NewStage;
    int _queue = 0;
    int _capacity = 0;
};

// Every building the city offers.
class Buildings : public Data {
public:
    static constexpr const char* ClassName = "Buildings";

    const std::vector<Building>& BuildingList() const { return _buildingList; }
    const Building* GetBuilding(const std::string& id) const { return FindById(_buildingList, id); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_buildingList", &Buildings::_buildingList);
    }

private:
    std::vector<Building> _buildingList;
};

}  // namespace game::data

// Content may write these by name (numbers still read).
ENGINE_ENUM_NAMES(game::data::Building::BuildType, "Free", "Ads", "Gold");
ENGINE_ENUM_NAMES(game::data::Building::BuildPhase, "NewStage", "Free");
