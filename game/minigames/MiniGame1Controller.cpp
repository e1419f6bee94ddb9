/*
 * Plays the first mini game as two timed scenes with a choice between them. Opening fills the
 * world with lonely and loving characters, moves the camera and offers a button; pressing it swaps
 * the world for the interface. The interface hands back a vehicle and a character, and Closing
 * drives them off before calling the callback given to Init. World and interface take turns being
 * active, and the character models placed by Opening are still on their spots when Closing looks
 * for them.
 */
#include "game/minigames/MiniGame1Controller.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameMaster.h"
#include "game/core/MiniGame.h"
#include "game/core/data/DataBase.h"
#include "game/core/data/MiniGame.h"
#include "game/level/CharacterEye.h"
#include "game/level/CharacterModelBase.h"
#include "game/minigames/MiniGame1Ui.h"
#include "game/minigames/MiniGameModels.h"
#include "game/services/ServiceProfile.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame1Controller);

namespace {

using Eye = data::Character::CharacterEyeType;

// Returns the first child of the parent that has no children of its own. A spot counts as taken
// once a model hangs under it, so repeated calls fill the spots in order, and null means there is
// no room left.
engine::Transform* FreeSpot(engine::Transform* parent) {
    if (!parent) return nullptr;
    for (auto* spot : parent->Children())
        if (spot->Children().empty()) return spot;
    return nullptr;
}

const data::Characters* AllCharacters() {
    data::DataBase* db = GameMaster::Instance()->Data();
    return db ? db->LoadData<data::Characters>() : nullptr;
}

}  // namespace

void MiniGame1Controller::Awake() {
    if (_continueButton) _start = _continueButton->OnClick.Subscribe([this] { OnClickContinueStart(); });
}

// One lonely character known to the mini-game record is enough. A missing profile gives an empty
// story and a missing record skips the search, so both answer false.
bool MiniGame1Controller::IsCanPlay() {
    Profile* profile = ServiceProfile::Get();
    data::DataBase* db = GameMaster::Instance()->Data();
    const data::MiniGame* record = db ? db->LoadData<data::MiniGame>() : nullptr;
    MiniGame state = profile ? MiniGame::Load(*profile) : MiniGame{};
    engine::Log::Info("MiniGame1: " + std::to_string(state.CharactersNoLove.size()) + " lonely characters");
    bool can = false;
    if (record)
        for (const auto& id : state.CharactersNoLove)
            can = can || record->HasCharacter(id);
    if (!can) engine::Log::Error("cant play MiniGame1Controller");
    return can;
}

void MiniGame1Controller::Init(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    gameObject().SetActive(true);
    if (_world) _world->SetActive(true);
    if (_ui) _ui->gameObject().SetActive(false);
    StartRoutine(Opening());
}

// Places the story's characters on the spots of their group, lonely ones waving in tears and
// loving ones under a love effect. A character without data, a free spot or a model is passed
// over, and the rest still appear.
void MiniGame1Controller::SpawnNps() {
    Profile* profile = ServiceProfile::Get();
    const data::Characters* all = AllCharacters();
    if (!profile || !all) return;
    MiniGame state = MiniGame::Load(*profile);
    for (const auto& id : state.CharactersNoLove) {
        const data::Character* c = all->GetCharacter(id);
        engine::Transform* spot = c ? FreeSpot(_noLovePeople.Get()) : nullptr;
        if (!spot) continue;
        CharacterModelBase* model = SpawnCharacterModel(*c, spot, 1.f);
        if (!model) continue;
        model->DoAnimation("Wave");
        float turns[] = {-20.f, 20.f};
        // The slot also picks the tilt: slot 4 reads turns[0], -20 degrees, and slot 5 reads
        // turns[1], 20 degrees, so the tears lean opposite ways.
        for (int slot : {4, 5})
            if (engine::Transform* eye = model->GetPart(slot))
                if (auto* tears = SpawnEffect(_tearsPrefab, eye, 0.f))
                    tears->transform().SetLocalEulerAngles({0.f, 0.f, turns[slot - 4]});
    }
    for (const auto& id : state.CharactersInLove) {
        const data::Character* c = all->GetCharacter(id);
        engine::Transform* spot = c ? FreeSpot(_lovePeople.Get()) : nullptr;
        if (!spot) continue;
        CharacterModelBase* model = SpawnCharacterModel(*c, spot, 1.f);
        if (!model) continue;
        model->SetEye(Eye::Love);
        if (auto* love = SpawnEffect(_lovePrefab, &model->transform(), 0.f)) {
            love->transform().SetLocalScale({100.f, 100.f, 1.f});
            love->transform().SetLocalPosition({0.f, 3.f, 0.f});
        }
        engine::Ref<CharacterModelBase> ref = model;
        // Each model starts at its own random moment within the first second, so the group does
        // not move in step. The reference is tested because the model may be gone by then.
        engine::DODelayedCall(engine::Random::Range(0.f, 1.f), [ref] {
            if (ref) ref->DoAnimation("InLove");
        }).SetLink(model->gameObject());
    }
}

engine::Routine MiniGame1Controller::Opening() {
    SpawnNps();
    if (_camera && _cameraPoint1) {
        engine::Vector3 p = _cameraPoint1->Position();
        // Only x and y come from the point; the camera's depth is fixed at -1 here and in the move
        // below, so the depth of the marker does not matter.
        _camera->transform().SetPosition({p.x, p.y, -1.f});
        _camera->SetOrthographicSize(5.f);
    }
    if (_continueButton) _continueButton->gameObject().SetActive(false);
    co_await engine::Wait(1.f);
    if (_camera && _cameraPoint2) {
        engine::Vector3 p = _cameraPoint2->Position();
        engine::Ref<engine::Camera> cam = _camera;
        engine::DOMove(_camera->transform(), {p.x, p.y, -1.f}, 1.f).SetEase(engine::Ease::InOutCubic);
        // The zoom from 5 to 9.4 shares the duration and easing of the move above, so both read as
        // one camera motion. The getter and setter test the camera, since they run on later
        // frames.
        engine::DOTo<float>([cam] { return cam ? cam->OrthographicSize() : 5.f; },
                            [cam](float s) {
                                if (cam) cam->SetOrthographicSize(s);
                            },
                            9.4f, 1.f)
            .SetEase(engine::Ease::InOutCubic)
            .SetLink(_camera->gameObject());
    }
    // The camera needs one of these two seconds, which leaves a second of stillness before the
    // button appears.
    co_await engine::Wait(2.f);
    if (_continueButton) {
        engine::Transform& button = _continueButton->transform();
        _continueButton->gameObject().SetActive(true);
        if (_continueCanvasGroupButton) {
            _continueCanvasGroupButton->SetAlpha(0.f);
            engine::DOFade(*_continueCanvasGroupButton, 1.f, 0.5f);
        }
        // The button overshoots to 1.6 and settles at 1.5, taking 0.3 seconds for each step.
        engine::DOSequence()
            .Append(engine::DOScale(button, 1.6f, 0.3f))
            .Append(engine::DOScale(button, 1.5f, 0.3f))
            .SetTarget(button);
    }
}

void MiniGame1Controller::OnClickContinueStart() {
    // A second click during the same visit must not set up the interface again.
    if (_started) return;
    _started = true;
    if (_continueButton) _continueButton->gameObject().SetActive(false);
    if (_world) _world->SetActive(false);
    if (_ui) {
        _ui->gameObject().SetActive(true);
        _ui->Init([this](engine::GameObject* vehicle, engine::GameObject* character) {
            OnContinue(vehicle, character);
        });
    }
}

void MiniGame1Controller::OnContinue(engine::GameObject* vehicle, engine::GameObject* character) {
    // The world was hidden during the choice and has to be back before Closing rearranges its
    // models.
    if (_world) _world->SetActive(true);
    StartRoutine(Closing(vehicle, character));
    if (_ui) _ui->gameObject().SetActive(false);
}

// Takes references rather than plain pointers because the routine spans several waits; each later
// step tests the object again before using it.
engine::Routine MiniGame1Controller::Closing(engine::Ref<engine::GameObject> vehicle,
                                             engine::Ref<engine::GameObject> character) {
    // Copied up front, as the name serves both to find the chosen character's model in the crowd
    // and to look up its seat.
    std::string chosen = character ? character->Name : std::string();
    bool removed = false;
    if (_noLovePeople)
        for (auto* spot : _noLovePeople->Children()) {
            if (spot->Children().empty()) continue;
            engine::GameObject& go = spot->Children().front()->gameObject();
            auto* model = go.GetComponent<CharacterModelBase>();
            if (!model) continue;
            // Only the first model with the chosen name leaves the crowd, since the player's pick
            // now stands for it. Another model of the same name would stay and watch like the
            // others.
            if (!removed && go.Name == chosen) {
                removed = true;
                engine::Destroy(&go);
                continue;
            }
            model->ClearEyesContainer();
            model->SetEye(Eye::Wonder);
            if (_toBeContinueCharacterTransform)
                for (auto& eye : model->Eyes)
                    if (eye) eye->LookAt(*_toBeContinueCharacterTransform, 999.f);
        }
    if (vehicle && _toBeContinueVehicleTransform) {
        engine::Transform& v = vehicle->transform();
        v.SetParent(_toBeContinueVehicleTransform.Get(), false);
        v.SetLocalPosition({0.f, 0.f, 0.f});
        v.SetLocalScale({2.f, 2.f, 1.f});
        v.SetLocalEulerAngles({0.f, -180.f, 0.f});
    }
    if (character && _toBeContinueCharacterTransform) {
        engine::Transform& c = character->transform();
        if (vehicle) {
            // The character hangs under the vehicle only for a moment, so that the seat offset is
            // measured in the vehicle's own space. With an unscaled, unturned parent, the
            // vehicle's scale of 2 and half turn put an offset of {0.5, 1} at {-1, 2} from the
            // vehicle.
            c.SetParent(&vehicle->transform(), false);
            c.SetLocalScale({2.f, 2.f, 1.f});
            c.SetLocalPosition({0.f, 0.f, 0.f});
            c.SetLocalEulerAngles({0.f, 0.f, 0.f});
            if (const auto* seats = MiniGame::GetCharacterVehicleOffset(chosen))
                for (const auto& seat : seats->Vehicles)
                    if (seat.Id == vehicle->Name) {
                        SetSeatLayer(_toBeContinueCharacterTransform.Get(), seat.Layer);
                        c.SetLocalPosition(seat.Offset);
                    }
        }
        // Keeping the world position holds the character in its seat while it changes parent. Turn
        // and scale are set afterwards, because this call would otherwise carry over those it had
        // under the vehicle.
        c.SetParent(_toBeContinueCharacterTransform.Get(), true);
        c.SetLocalEulerAngles({0.f, -180.f, 0.f});
        c.SetLocalScale({2.f, 2.f, 1.f});
    }
    co_await engine::Wait(1.f);
    // Character and vehicle have separate parents by now, so each gets its own move. Both start
    // together and last two seconds, and only x changes, which keeps their heights.
    if (character && _toBeContinueCharacterMovePlace)
        engine::DOMoveX(character->transform(), _toBeContinueCharacterMovePlace->Position().x, 2.f);
    if (vehicle && _toBeContinueVehicleMovePlace)
        engine::DOMoveX(vehicle->transform(), _toBeContinueVehicleMovePlace->Position().x, 2.f);
    // Half the length of the drive, so the fade and the exit panel come in while the vehicle is
    // still moving.
    co_await engine::Wait(1.f);
    if (_toBeContinueFade) _toBeContinueFade->SetActive(true);
    if (_continueButtonExit) {
        _continueButtonExit->gameObject().SetActive(true);
        engine::Ref<engine::RectTransform> rect = _continueButtonExit;
        engine::DOTo<float>([rect] { return rect ? rect->AnchoredPosition().x : 0.f; },
                            [rect](float x) {
                                if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                            },
                            15.f, 1.f)
            .SetLink(_continueButtonExit->gameObject());
    }
    // The panel slides for one second and rests for another before it is hidden and the game
    // reports its end.
    co_await engine::Wait(2.f);
    if (_continueButtonExit) _continueButtonExit->gameObject().SetActive(false);
    if (_onComplete) {
        // The callback is moved out and the member emptied before the call, so it can run only
        // once and finds nothing stored if it leads back here.
        auto done = std::move(_onComplete);
        _onComplete = nullptr;
        done();
    }
}

}  // namespace game
