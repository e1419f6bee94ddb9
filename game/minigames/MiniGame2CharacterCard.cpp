/*
 * Turns pointer drags into a signed swipe fraction, from -1 for a full pass to 1 for a full like,
 * which Place turns into the card's offset and tilt. The pointer handlers and Force set the state;
 * Update then chooses between springing back and flying out. Once a swipe sets _lock, further
 * input is ignored and the flight runs to its end, where _onSwipeEnd fires and the object is
 * destroyed.
 */
#include "game/minigames/MiniGame2CharacterCard.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/data/MiniGame.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame2CharacterCard);

namespace {
// Where the wobble of a spring-back goes, as multiples of the side the card was dragged to.
constexpr float kBackTargets[] = {0.f, -0.05f, 0.025f, -0.012f, 0.f};
constexpr int kBackLegs = int(std::size(kBackTargets));
}  // namespace

void MiniGame2CharacterCard::Init(const Record& card, std::function<void()> onDragStart,
                                  std::function<void(float)> onDrag, std::function<void()> onDragEnd,
                                  std::function<void(bool)> onSwipe,
                                  std::function<void(const Record&, bool)> onSwipeEnd) {
    // Only the address is kept, and the record is handed back when the swipe ends, so it must
    // outlive the card.
    _character = &card;
    _onDragStart = std::move(onDragStart);
    _onDrag = std::move(onDrag);
    _onDragEnd = std::move(onDragEnd);
    _onSwipe = std::move(onSwipe);
    _onSwipeEnd = std::move(onSwipeEnd);
    gameObject().Name = card.Id();
    if (_picture && !card.Picture().empty() && engine::Resources::Exists(card.Picture()))
        engine::Instantiate(engine::Resources::Load(card.Picture()), _picture.Get());
    if (_title1) _title1->SetText(card.Title1());
    if (_title2) _title2->SetText(card.Title2());
    if (_age) _age->SetText(card.Age());
}

float MiniGame2CharacterCard::CanvasUnits(float pixels) const {
    // Pointer positions are in pixels but the swipe distance is in canvas units: at a scale factor
    // of 2, 6 pixels make 3 units. Without a canvas the value stays as it is.
    auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    float scale = canvas ? canvas->ScaleFactor() : 1.f;
    return scale > 0.f ? pixels / scale : pixels;
}

void MiniGame2CharacterCard::OnBeginDrag(const engine::PointerEventData& data) {
    if (_lock) return;
    if (_onDragStart) _onDragStart();
    _swipeBack = false;
    _start = data.Position.x;
}

void MiniGame2CharacterCard::OnDrag(const engine::PointerEventData& data) {
    if (_lock) return;
    float dx = CanvasUnits(data.Position.x - _start);
    float full = std::max(_swipeDstance, 1e-3f);
    // With a distance of 10, a drag of 4 units to the left gives -0.4; beyond 10 units it stays at
    // -1 or 1.
    _swipePercent = dx == 0.f ? 0.f : std::copysign(std::min(std::abs(dx) / full, 1.f), dx);
    if (_onDrag) _onDrag(_swipePercent);
}

void MiniGame2CharacterCard::OnEndDrag(const engine::PointerEventData&) {
    // A card that locked itself in mid-drag does not report the release, so the interface restores
    // its buttons from _onSwipeEnd instead.
    if (_lock) return;
    _swipeBack = true;
    _backLeg = 0;
    _backStep = 0.f;
    _backFrom = _swipePercent;
    _backSide = _swipePercent > 0.f ? 1.f : -1.f;
    if (_onDragEnd) _onDragEnd();
}

void MiniGame2CharacterCard::Force(float percent) {
    if (_lock) return;
    _lock = true;
    // The tiny percent passed in gives only the direction; _swipe is what lets Update fly the card
    // out from below the threshold.
    _swipe = true;
    _swipePercent = percent;
    _swipeBack = false;
}

void MiniGame2CharacterCard::Update() {
    float dt = engine::Time::DeltaTime();
    if (_ended) return;
    // Portraits are drawn models that would show through the card above: only the top card shows its own.
    if (_picture && transform().Parent()) {
        bool top = transform().GetSiblingIndex() == transform().Parent()->ChildCount() - 1;
        if (_picture->gameObject().ActiveSelf() != top) _picture->gameObject().SetActive(top);
    }
    if (_swipeBack) {
        // A released drag short of the threshold goes home; one that reached it still flies out below.
        if (std::abs(_backFrom) >= AutoSwipeThreshold) {
            _swipeBack = false;
        } else {
            // Each leg takes 0.1 s. A card let go at 0.2 moves to 0, -0.05, 0.025, -0.012 and back
            // to 0, about half a second in all; from -0.2 the signs are reversed.
            _backStep += 10.f * dt;
            float target = kBackTargets[_backLeg] * _backSide;
            _swipePercent = _backFrom + (target - _backFrom) * std::clamp(_backStep, 0.f, 1.f);
            if (_backStep >= 1.f && ++_backLeg < kBackLegs) {
                _backStep = 0.f;
                _backFrom = _swipePercent;
            } else if (_backLeg >= kBackLegs) {
                _swipeBack = false;
            }
            Place();
            return;
        }
    }
    if (std::abs(_swipePercent) >= AutoSwipeThreshold || _swipe) {
        // A button-driven swipe is locked already: the interface flew its heart at the press.
        if (!_lock && _onSwipe) _onSwipe(_swipePercent > 0.f);
        _lock = true;
        float side = _swipePercent > 0.f ? 1.f : -1.f;
        _swipePercent = std::clamp(_swipePercent + side * AutoSwipeSpeed * dt, -1.f, 1.f);
    }
    Place();
    if (std::abs(_swipePercent) >= 1.f && _character) {
        _ended = true;
        if (_onSwipeEnd) _onSwipeEnd(*_character, _swipePercent > 0.f);
        engine::Destroy(&gameObject());
    }
}

void MiniGame2CharacterCard::Place() {
    if (!_root) return;
    float t = std::min(std::abs(_swipePercent), 1.f);
    float side = _swipePercent >= 0.f ? 1.f : -1.f;
    // The side mirrors x and roll only: with the default values, half a swipe right gives x 450, y
    // -60 and roll -12.5, half a swipe left x -450, y -60 and roll 12.5.
    _root->SetLocalPosition(engine::Vector3{side * _finalPosition.x, _finalPosition.y, _finalPosition.z} * t);
    _root->SetLocalEulerAngles(engine::Vector3{_finalRotation.x, _finalRotation.y, side * _finalRotation.z} *
                               t);
}

}  // namespace game
