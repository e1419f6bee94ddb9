#pragma once

#include <functional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Text;
}

namespace game {

namespace data {
class CharacterMiniGameCard;
}

// One partner card of the swipe stack. Dragging it sideways tilts it towards a like (right) or a pass
// (left); let go short of the threshold it springs back with a little wobble, past it (or sent by a
// button) it flies out by itself and tells the interface.
class MiniGame2CharacterCard : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    ENGINE_COMPONENT(MiniGame2CharacterCard)

    static constexpr float AutoSwipeThreshold = 0.3f;
    static constexpr float AutoSwipeSpeed = 4.f;  // of a full swipe per second

    using Record = data::CharacterMiniGameCard;
    void Init(const Record& card, std::function<void()> onDragStart, std::function<void(float)> onDrag,
              std::function<void()> onDragEnd, std::function<void(bool)> onSwipe,
              std::function<void(const Record&, bool)> onSwipeEnd);
    void Lock() { _lock = true; }
    void OnClickLike() { Force(0.01f); }
    void OnClickDisLike() { Force(-0.01f); }

    const Record* Card() const { return _character; }
    float SwipePercent() const { return _swipePercent; }
    bool IsLocked() const { return _lock; }
    bool IsSpringingBack() const { return _swipeBack; }

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_root", &MiniGame2CharacterCard::_root)
            .Field("_picture", &MiniGame2CharacterCard::_picture)
            .Field("_title1", &MiniGame2CharacterCard::_title1)
            .Field("_title2", &MiniGame2CharacterCard::_title2)
            .Field("_age", &MiniGame2CharacterCard::_age)
            .Field("_finalPosition", &MiniGame2CharacterCard::_finalPosition)
            .Field("_finalRotation", &MiniGame2CharacterCard::_finalRotation)
            .Field("_swipeDstance", &MiniGame2CharacterCard::_swipeDstance);
    }

private:
    void Update() override;
    void Force(float percent);
    void Place();
    float CanvasUnits(float pixels) const;

    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Transform> _picture;
    engine::Ref<engine::Text> _title1, _title2, _age;
    engine::Vector3 _finalPosition{900.f, -120.f, 0.f};
    engine::Vector3 _finalRotation{0.f, 0.f, -25.f};
    float _swipeDstance = 10.f;  // canvas units of drag for a full swipe

    const Record* _character = nullptr;
    float _swipePercent = 0.f;
    float _start = 0.f;
    bool _swipe = false, _swipeBack = false, _lock = false, _ended = false;
    // The spring-back: legs of 0.1 s through the targets below, from the percent each leg starts at.
    int _backLeg = 0;
    float _backStep = 0.f, _backFrom = 0.f, _backSide = 1.f;

    std::function<void()> _onDragStart, _onDragEnd;
    std::function<void(float)> _onDrag;
    std::function<void(bool)> _onSwipe;
    std::function<void(const Record&, bool)> _onSwipeEnd;
};

}  // namespace game
