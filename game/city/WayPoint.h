#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// One point of the citizens' street network: where a walker may go next, and what a citizen may do when
// it passes.
class WayPoint : public engine::Component {
public:
    ENGINE_COMPONENT(WayPoint)

    enum class ActionType { Wait = 0, Jump = 1 };
    struct CitizenAction {
        ActionType Type = ActionType::Wait;
        float Time = 0.f;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Type", &CitizenAction::Type).Field("Time", &CitizenAction::Time);
        }
    };

    // How far apart two way points may be for the network's author to join them.
    static constexpr float ConnectDistance = 3.f;

    std::vector<CitizenAction> Actions;
    std::vector<engine::Ref<WayPoint>> Neighborhoods;

    // A random action, or null when the point has none.
    CitizenAction* GetRandomAction();
    // A random neighbour; null (with a log line) when the point has none.
    WayPoint* GetRandomNeighborhood();

    template <class B>
    static void Reflect(B& b) {
        b.Field("Actions", &WayPoint::Actions).Field("Neighborhoods", &WayPoint::Neighborhoods);
    }
};

}  // namespace game

// Content may write these by name (numbers still read).
ENGINE_ENUM_NAMES(game::WayPoint::ActionType, "Wait", "Jump");
