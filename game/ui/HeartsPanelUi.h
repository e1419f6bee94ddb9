#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Character;
class LevelMaster;

// The row of heart slots that counts the couples a level asks for: each couple sends a heart flying from
// where it was made to the panel, and the first free slot fills with a pop when it lands.
class HeartsPanelUi : public engine::Component {
public:
    ENGINE_COMPONENT(HeartsPanelUi)

    static constexpr int FullHeartChild = 1;

    void Init(LevelMaster* master);
    void MakeCouple(Character* c, Character* b, engine::Vector3 place);
    void Activate(engine::Transform* slot);
    // Where a flying heart lands: the panel's place in the level's world.
    engine::Vector3 TargetPoint() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_heart", &HeartsPanelUi::_heart)
            .Field("_heartTransform", &HeartsPanelUi::_heartTransform)
            .Field("_flyHeartPrefab", &HeartsPanelUi::_flyHeartPrefab)
            .Field("_flyHeartReachPrefab", &HeartsPanelUi::_flyHeartReachPrefab)
            .Field("_loveReachPrefab", &HeartsPanelUi::_loveReachPrefab);
    }

private:
    void Start() override;
    void Land(engine::Ref<engine::GameObject> heart, engine::Ref<engine::Transform> slot);

    std::shared_ptr<const engine::Template> _heart;
    engine::Ref<engine::Transform> _heartTransform;
    std::shared_ptr<const engine::Template> _flyHeartPrefab;
    std::shared_ptr<const engine::Template> _flyHeartReachPrefab;
    std::shared_ptr<const engine::Template> _loveReachPrefab;
    std::vector<engine::Ref<engine::GameObject>> _activated;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<LevelMaster> _master;
    engine::Subscription _makeCouple;
};

}  // namespace game
