#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The look of an action button on the date (propose, run): picked, it glows and rises.
class MiniGame3Action : public engine::Component {
public:
    ENGINE_COMPONENT(MiniGame3Action)

    void Select();
    void DeSelect();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &MiniGame3Action::_root).Field("_selected", &MiniGame3Action::_selected);
    }

private:
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::GameObject> _selected;
};

}  // namespace game
