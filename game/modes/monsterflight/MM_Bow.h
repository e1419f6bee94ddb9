#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class ClickHandler;
class MM_Arrow;

// The bow at the start of the flight: a touch on it and a hold pull the arrow (the further the finger
// wanders from where it landed, the weaker the pull, none at _tapSize), letting go shoots; while the arrow
// flies, a press dives and letting go ends the dive, until the ground comes close.
class MM_Bow : public engine::Component {
public:
    ENGINE_COMPONENT(MM_Bow)

    engine::Event<MM_Arrow&> OnFireEvent;
    engine::Event<MM_Arrow&> OnLoadEvent;

    engine::Vector3 Direction{1.f, 1.f, 0.f};
    float FixYvelocityAscent = -20.f;
    engine::Vector3 FixVelocityDiving{40.f, -60.f, 0.f};
    float Power = 1.f;
    float Speed = 1.f;
    float Bounce = 1.f;
    float Tension = 0.f;
    bool CanControllArrow = true;
    engine::Ref<MM_Arrow> CurrentArrow;
    engine::Ref<MM_Arrow> CurrentArrowReleased;

    bool PowerIsHigh() const { return Power * Tension > 2.5f; }
    bool PowerIsMiddle() const { return Power * Tension > 1.5f && !PowerIsHigh(); }

    void Load();
    void Press(float a);
    void Release();
    void OnClick();
    void AddPower(float t) { Power += t; }
    void RayForward();

    template <class B>
    static void Reflect(B& b) {
        b.Field("Direction", &MM_Bow::Direction)
            .Field("FixYvelocityAscent", &MM_Bow::FixYvelocityAscent)
            .Field("FixVelocityDiving", &MM_Bow::FixVelocityDiving)
            .Field("_clickHandler", &MM_Bow::_clickHandler)
            .Field("_pressSpeed", &MM_Bow::_pressSpeed)
            .Field("_bowMesh", &MM_Bow::_bowMesh)
            .Field("_arrowContainer", &MM_Bow::_arrowContainer)
            .Field("_minPos", &MM_Bow::_minPos)
            .Field("_maxPos", &MM_Bow::_maxPos)
            .Field("_arrowPrefab", &MM_Bow::_arrowPrefab)
            .Field("_rayDistance", &MM_Bow::_rayDistance)
            .Field("_tapSize", &MM_Bow::_tapSize)
            .Field("_tapScale", &MM_Bow::_tapScale);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Gesture();
    void Steer();
    engine::Vector3 PointerWorldPoint() const;

    engine::Ref<ClickHandler> _clickHandler;
    float _pressSpeed = 1.f;  // kept from the design; nothing reads it
    engine::Ref<engine::MeshRenderer> _bowMesh;
    engine::Ref<engine::Transform> _arrowContainer;
    engine::Ref<engine::Transform> _minPos;
    engine::Ref<engine::Transform> _maxPos;
    std::shared_ptr<const engine::Template> _arrowPrefab;
    float _rayDistance = 100.f;
    float _tapSize = 12.f;
    float _tapScale = 4.f;
    bool _clicked = false;
    engine::Vector3 _startTapPos, _currentTapPos;
    float _tapLength = 0.f;
    engine::Subscription _click;
};

}  // namespace game
