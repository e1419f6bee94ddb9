#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace engine {
class Collider2D;
struct Collision2D;
}  // namespace engine

namespace game {

class Arrow;
class Vibration;

// Loads, draws and releases the archer's arrows, and relays the flying arrows' events to the level.
class Bow : public engine::Component {
public:
    ENGINE_COMPONENT(Bow)

    engine::Event<> OnFireEvent;
    engine::Event<const engine::Collision2D&> OnHitEvent;
    engine::Event<> OnDeactivateEvent;
    engine::Event<engine::Collider2D&> OnHitTriggerEvent;

    // The draw from 0 to 1, clamped by Press; it sets both the arrow's place and the launch power.
    float LoadPercent = 0.f;

    void Load();
    // Takes the arrow skin worn now (the shop may have changed it); a loaded arrow of another skin is
    // swapped.
    void WearArrowSkin();
    void Press(float draw);
    void Release();

    Arrow* CurrentArrow() const;
    // The arrow of the last shot, while it exists.
    Arrow* LastShot() const { return _lastShot.Get(); }
    engine::Transform* CatchArrowTransform() const;
    // The launch impulse of the loaded arrow at the current draw.
    engine::Vector2 CurrentDirection() const;
    float Weight() const { return _weight; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_maxPower", &Bow::_maxPower)
            .Field("_minPower", &Bow::_minPower)
            .Field("_weight", &Bow::_weight)
            .Field("_arrowContainer", &Bow::_arrowContainer)
            .Field("_minPos", &Bow::_minPos)
            .Field("_maxPos", &Bow::_maxPos)
            .Field("_arrowPrefab", &Bow::_arrowPrefab);
    }

private:
    void Awake() override;

    float _maxPower = 3.f;
    float _minPower = 1.f;
    float _weight = 0.1f;
    engine::Ref<engine::Transform> _arrowContainer;
    engine::Ref<engine::Transform> _minPos;
    engine::Ref<engine::Transform> _maxPos;
    std::shared_ptr<const engine::Template> _arrowPrefab;
    engine::Ref<Arrow> _currentArrow;
    engine::Ref<Arrow> _lastShot;
    engine::Ref<Vibration> _vibro;
    // Four are added for each released arrow; their handlers capture this bow.
    std::vector<engine::Subscription> _relays;
};

}  // namespace game
