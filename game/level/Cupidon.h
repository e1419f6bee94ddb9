#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

namespace data {
class Settings;
}
class Bow;
class Character;
class CheckingCharactersJamming;
class CupidonBase;
class ILoveSubject;
class LevelMaster;

// The player's winged archer: a drag turns it and draws the bow, the release shoots. It also holds the
// first-struck subject that waits for a partner, across shots.
class Cupidon : public engine::Component {
public:
    ENGINE_COMPONENT(Cupidon)

    // (second struck, first struck)
    engine::Event<ILoveSubject*, ILoveSubject*> OnLoveCoupleEvent;
    engine::Event<ILoveSubject*> OnLoveEvent;

    float TeasPercent = 0.f;
    bool IsControlReverse = false;

    Bow* GetBow() const;
    int ArrowLimit() const { return _arrowLimit; }
    ILoveSubject* Hit() const;
    void SetHit(ILoveSubject* subject);

    void Click() { _clicked = true; }
    void Disable(bool a);
    bool IsDisabled() const { return _isDisable; }
    void DisableAim();
    void OnBrokeLove(Character& character);
    // The pairing protocol, for every trigger the flying arrow's tip enters.
    void OnHitTrigger(engine::Collider2D& collider);
    void RotateTo(engine::Vector3 target);
    void RotateToInDepend(engine::Vector3 target);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_base", &Cupidon::_base)
            .Field("_brokeLoveEffectPrefab", &Cupidon::_brokeLoveEffectPrefab)
            .Field("_loveEffectPrefab", &Cupidon::_loveEffectPrefab)
            .Field("_loveHitEffectPrefab", &Cupidon::_loveHitEffectPrefab)
            .Field("_bow", &Cupidon::_bow)
            .Required()
            .Field("_teas", &Cupidon::_teas)
            .Field("_hand", &Cupidon::_hand)
            .Field("_model", &Cupidon::_model)
            .Field("_minRotateDistance", &Cupidon::_minRotateDistance)
            .Field("_teasDistance", &Cupidon::_teasDistance)
            .Field("_teaseArrowPivot", &Cupidon::_teaseArrowPivot)
            .Field("_teaseArrow", &Cupidon::_teaseArrow)
            .Field("_teaseArrowFromColor", &Cupidon::_teaseArrowFromColor)
            .Field("_teaseArrowToColor", &Cupidon::_teaseArrowToColor)
            .Field("_rotateAble", &Cupidon::_rotateAble)
            .Field("_releaseOnlyOnFull", &Cupidon::_releaseOnlyOnFull)
            .Field("_rotateCloses", &Cupidon::_rotateCloses)
            .Field("_arrowLimit", &Cupidon::_arrowLimit);
    }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnGameAwake();
    // Shows the draw indicator at the given draw, with the colour of that draw.
    void ShowDraw(float draw);
    // The drag of a full draw: _teasDistance on the framed view, as much longer as a taller screen shows
    // more.
    float FullDrawDistance(const engine::Camera& camera) const;
    void KeepHandsOnString();
    void Face(engine::Vector3 xAxis, bool mirrored);
    // After a shot the archer turns back upright at this speed.
    static constexpr float StandUpDegreesPerSecond = 360.f;
    void StandUp(float deltaTime);
    // The steps of a strike after the struck subject fell in love (with p, or waiting when p is none).
    void FinishStrike(ILoveSubject& s, ILoveSubject* p);
    void WatchDeath(ILoveSubject& subject);
    void ShowHearts(ILoveSubject& subject);

    engine::Ref<CupidonBase> _base;
    std::shared_ptr<const engine::Template> _brokeLoveEffectPrefab;
    std::shared_ptr<const engine::Template> _loveEffectPrefab;
    std::shared_ptr<const engine::Template> _loveHitEffectPrefab;
    engine::Ref<Bow> _bow;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _teas;
    engine::Ref<engine::Transform> _hand;
    engine::Ref<engine::Transform> _model;
    float _minRotateDistance = 0.5f;
    float _teasDistance = 5.f;
    engine::Ref<engine::GameObject> _teaseArrowPivot;
    engine::Ref<engine::SpriteRenderer> _teaseArrow;
    engine::Color _teaseArrowFromColor;
    engine::Color _teaseArrowToColor;
    bool _rotateAble = true;
    bool _releaseOnlyOnFull = false;
    bool _rotateCloses = true;
    int _arrowLimit = 3;

    engine::Ref<ILoveSubject> _hit;
    engine::Vector3 _clickPos;
    bool _press = false;
    bool _backToRest = false;  // turning upright after a shot
    bool _mirrored = false;    // facing left
    bool _isDisable = false;
    bool _clicked = false;
    // Aiming waits for play to start (a stage card or a prompt over the level holds it back).
    bool _playStarted = false;
    const data::Settings* _settings = nullptr;
    engine::Ref<LevelMaster> _master;
    engine::Ref<CheckingCharactersJamming> _checkingCharactersJamming;
    std::vector<engine::Subscription> _subscriptions;
    // The subjects struck so far whose death would free the pending slot.
    std::vector<std::pair<engine::Ref<ILoveSubject>, engine::Subscription>> _deathWatch;
    // Waits for an ad character whose ad is still running to fall in love.
    engine::Subscription _paidLove;
};

}  // namespace game
