#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

// The three hearts over the swipe stack: each like flies a heart into the next empty slot and fills it.
class MiniGame2HeartPanel : public engine::Component {
public:
    ENGINE_COMPONENT(MiniGame2HeartPanel)

    static constexpr int Slots = 3;
    static constexpr float Rise = 120.f;  // how far the flying heart first rises, in the panel's units

    // Flies a heart from a world point to the first slot not yet filled or promised; none left: nothing.
    void CreateHeart(engine::Vector3 place);
    void Activate(engine::Transform& slot);
    int FilledCount() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_heart", &MiniGame2HeartPanel::_heart)
            .Field("_heartTransform", &MiniGame2HeartPanel::_heartTransform)
            .Field("_flyHeartPrefab", &MiniGame2HeartPanel::_flyHeartPrefab)
            .Field("_flyHeartReachPrefab", &MiniGame2HeartPanel::_flyHeartReachPrefab)
            .Field("_loveReachPrefab", &MiniGame2HeartPanel::_loveReachPrefab);
    }

private:
    void Start() override;
    static engine::Transform* Filled(engine::Transform& slot);

    std::string _heart;  // a slot; its child 1 is the filled heart
    engine::Ref<engine::Transform> _heartTransform;
    std::string _flyHeartPrefab, _flyHeartReachPrefab, _loveReachPrefab;
    std::vector<engine::Transform*> _activated;
};

}  // namespace game
