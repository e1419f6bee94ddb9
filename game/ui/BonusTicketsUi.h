#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The ticket badge of a bonus round's button: the tickets the player holds, or, with none, the video that
// earns one.
class BonusTicketsUi : public engine::Component {
public:
    ENGINE_COMPONENT(BonusTicketsUi)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_ticket", &BonusTicketsUi::_ticket)
            .Field("_count", &BonusTicketsUi::_count)
            .Field("_video", &BonusTicketsUi::_video);
    }

private:
    void Update() override;

    engine::Ref<engine::GameObject> _ticket;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::GameObject> _video;
    int _shown = -1;
};

}  // namespace game
