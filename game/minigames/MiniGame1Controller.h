/*
 * Declares the controller of game 1, which takes a completion callback in Init and ties the
 * selection screens to a world with its own camera and two groups of people. OnContinue has the
 * same parameters as MiniGame1Ui::OnComplete, so the vehicle and character built on the screens
 * can be handed straight to it, and Closing takes the same pair as a coroutine. References to
 * scene objects are bound by name through Reflect, while the callback, the subscription and the
 * started flag are runtime state kept out of it.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/MiniGame1Ui.h"
#include "game/minigames/MiniGameControllerBase.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

// Game 1's small world: the crowd the levels left behind (in tears) and the couples (in love), the camera
// that opens on it, and the chosen character driving off at the end.
class MiniGame1Controller : public MiniGameControllerBase {
public:
    ENGINE_COMPONENT(MiniGame1Controller)

    bool IsCanPlay() override;
    void Init(std::function<void()> onComplete) override;
    void OnClickContinueStart();
    // Either pointer may be null when it comes from MiniGame1Ui: there is no vehicle if none was
    // picked, and no character if its model was not built.
    void OnContinue(engine::GameObject* vehicle, engine::GameObject* character);
    void SpawnNps();

    // Each string is the key its member is bound under, so renaming a key means changing the
    // content that uses it as well.
    template <class B>
    static void Reflect(B& b) {
        b.Field("_ui", &MiniGame1Controller::_ui)
            .Field("_world", &MiniGame1Controller::_world)
            .Field("_continueButton", &MiniGame1Controller::_continueButton)
            .Field("_continueCanvasGroupButton", &MiniGame1Controller::_continueCanvasGroupButton)
            .Field("_noLovePeople", &MiniGame1Controller::_noLovePeople)
            .Field("_lovePeople", &MiniGame1Controller::_lovePeople)
            .Field("_tearsPrefab", &MiniGame1Controller::_tearsPrefab)
            .Field("_lovePrefab", &MiniGame1Controller::_lovePrefab)
            .Field("_camera", &MiniGame1Controller::_camera)
            .Field("_cameraPoint1", &MiniGame1Controller::_cameraPoint1)
            .Field("_cameraPoint2", &MiniGame1Controller::_cameraPoint2)
            .Field("_toBeContinueCharacterTransform", &MiniGame1Controller::_toBeContinueCharacterTransform)
            .Field("_toBeContinueVehicleTransform", &MiniGame1Controller::_toBeContinueVehicleTransform)
            .Field("_toBeContinueCharacterMovePlace", &MiniGame1Controller::_toBeContinueCharacterMovePlace)
            .Field("_toBeContinueVehicleMovePlace", &MiniGame1Controller::_toBeContinueVehicleMovePlace)
            .Field("_toBeContinueFade", &MiniGame1Controller::_toBeContinueFade)
            .Field("_continueButtonExit", &MiniGame1Controller::_continueButtonExit);
    }

private:
    void Awake() override;
    engine::Routine Opening();
    // Takes Ref by value because coroutine parameters are copied into the frame: the handles
    // outlast the caller's arguments and can be tested again after a wait, when either object may
    // be gone.
    engine::Routine Closing(engine::Ref<engine::GameObject> vehicle,
                            engine::Ref<engine::GameObject> character);

    engine::Ref<MiniGame1Ui> _ui;
    engine::Ref<engine::GameObject> _world;
    engine::Ref<ClickTweenerPlayUi> _continueButton;
    engine::Ref<engine::CanvasGroup> _continueCanvasGroupButton;
    engine::Ref<engine::Transform> _noLovePeople, _lovePeople;
    std::string _tearsPrefab, _lovePrefab;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _cameraPoint1, _cameraPoint2;
    engine::Ref<engine::Transform> _toBeContinueCharacterTransform, _toBeContinueVehicleTransform;
    engine::Ref<engine::Transform> _toBeContinueCharacterMovePlace, _toBeContinueVehicleMovePlace;
    engine::Ref<engine::GameObject> _toBeContinueFade;
    engine::Ref<engine::RectTransform> _continueButtonExit;
    std::function<void()> _onComplete;
    engine::Subscription _start;
    bool _started = false;
};

}  // namespace game
