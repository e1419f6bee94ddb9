#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// The strip of the current group's levels between the number of this stage and of the next one: levels
// played are marked done, the current one highlighted, the rest open.
class LevelProgressUiPanel : public engine::Component {
public:
    ENGINE_COMPONENT(LevelProgressUiPanel)

    enum PointChild { Connector = 0, Open = 1, Current = 2, Done = 3 };

    template <class B>
    static void Reflect(B& b) {
        b.Field("_point", &LevelProgressUiPanel::_point)
            .Field("_container", &LevelProgressUiPanel::_container)
            .Field("_titleFrom", &LevelProgressUiPanel::_titleFrom)
            .Field("_titleTo", &LevelProgressUiPanel::_titleTo);
    }

private:
    void Start() override;

    std::shared_ptr<const engine::Template> _point;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::Text> _titleFrom;
    engine::Ref<engine::Text> _titleTo;
};

}  // namespace game
