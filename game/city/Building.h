#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/data/Buildings.h"

namespace game {

class LevelMasterCity;

// A building standing in the city: the root of its model, whose children are the model's level variants.
class Building : public engine::Component {
public:
    ENGINE_COMPONENT(Building)

    // Raised after a kid has been settled in it.
    engine::Event<> OnSettleEvent;

    // Shows the variant of the record's Level (child 0 when Level is 0 or not below the child count).
    void Init(LevelMasterCity* master, const data::Building& record);
    // Makes the kid's citizen appear near the building.
    void Settle(const std::string& id);

    const data::Building* Data() const { return _data; }

    template <class B>
    static void Reflect(B&) {}

private:
    const data::Building* _data = nullptr;
    engine::Ref<LevelMasterCity> _master;
};

}  // namespace game
