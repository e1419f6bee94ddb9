/*
 * Declares the component that runs the three picks, with the state its phases share. Init has to
 * come first, as it builds the cards and keeps the callback. The cards report to the OnClickSelect
 * overloads, which fill the selection pointers, and each PhaseNComplete method goes on only when
 * its pointer is set. The two flags at the end decide whether input still counts.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/data/MiniGame.h"
#include "game/level/CharacterModelBase.h"
#include "game/minigames/MiniGame1Character.h"
#include "game/minigames/MiniGame1Skin.h"
#include "game/minigames/MiniGame1Vehicle.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

// Game 1's screens: pick a lonely character, dress it, give it a ride. Each phase stores its choice.
class MiniGame1Ui : public engine::Component {
public:
    ENGINE_COMPONENT(MiniGame1Ui)

    // Called with the vehicle object and the character object when the player is done.
    using OnComplete = std::function<void(engine::GameObject* vehicle, engine::GameObject* character)>;

    // Meant for one call per instance: a second one would add another set of cards to the lists
    // and replace the callback.
    void Init(OnComplete onComplete);
    void OnClickSelect(MiniGame1Character& item);
    void OnClickSelect(MiniGame1Skin& item);
    void OnClickSelect(MiniGame1Vehicle& item);
    void Phase1Complete();
    void Phase2Complete();
    void Phase3Complete();
    // Ends the game from phase 3 without storing a vehicle; it does nothing while a phase is
    // closing or after the end.
    void OnClickContinue();

    // Null until a character card is tapped. It follows the latest tap, so it can be set before
    // the choice is confirmed and stored.
    const data::Character* SelectedCharacter() const { return _selectedCharacter; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_characterPrefab", &MiniGame1Ui::_characterPrefab)
            .Field("_skinPrefab", &MiniGame1Ui::_skinPrefab)
            .Field("_vehiclePrefab", &MiniGame1Ui::_vehiclePrefab)
            .Field("_scrollCharacters", &MiniGame1Ui::_scrollCharacters)
            .Field("_scrollSkins", &MiniGame1Ui::_scrollSkins)
            .Field("_scrollCars", &MiniGame1Ui::_scrollCars)
            .Field("_phase1", &MiniGame1Ui::_phase1)
            .Field("_phase2", &MiniGame1Ui::_phase2)
            .Field("_phase3", &MiniGame1Ui::_phase3)
            .Field("_phase1ConfirmButton", &MiniGame1Ui::_phase1ConfirmButton)
            .Field("_phase1ConfirmButtonCanvasGroup", &MiniGame1Ui::_phase1ConfirmButtonCanvasGroup)
            .Field("_phase2CharacterContainer", &MiniGame1Ui::_phase2CharacterContainer)
            .Field("_phase3CharacterContainer", &MiniGame1Ui::_phase3CharacterContainer)
            .Field("_phase3VehicleContainer", &MiniGame1Ui::_phase3VehicleContainer)
            .Field("_selectEffectPrefab", &MiniGame1Ui::_selectEffectPrefab)
            .Field("_confirmEffectPrefab", &MiniGame1Ui::_confirmEffectPrefab)
            .Field("_confetti", &MiniGame1Ui::_confetti)
            .Field("_continueButton", &MiniGame1Ui::_continueButton);
    }

private:
    void Awake() override;
    // Both endings suspend for one second and then go on using the selection pointers, which is
    // why _ending has to block new picks meanwhile.
    engine::Routine Phase2Ending();
    engine::Routine Phase3Ending();
    void ShowPhase(int n);
    // True comes from a confirmed vehicle, false from Continue; only the first touches the
    // profile.
    void Finish(bool store);
    // The lift is the starting height in the parent's local units; the object comes to rest at
    // local y 0.
    static void Bounce(engine::Transform& t, float lift);

    // Names of the card prefabs. One that does not exist leaves its list without cards.
    std::string _characterPrefab, _skinPrefab, _vehiclePrefab;
    engine::Ref<engine::Transform> _scrollCharacters, _scrollSkins, _scrollCars;
    engine::Ref<engine::GameObject> _phase1, _phase2, _phase3;
    engine::Ref<ClickTweenerPlayUi> _phase1ConfirmButton;
    engine::Ref<engine::CanvasGroup> _phase1ConfirmButtonCanvasGroup;
    engine::Ref<engine::Transform> _phase2CharacterContainer, _phase3CharacterContainer,
        _phase3VehicleContainer;
    // Two separate models of the same character: the first is destroyed when phase 3 builds the
    // second.
    engine::Ref<CharacterModelBase> _phase2Character, _phase3Character;
    engine::Ref<engine::GameObject> _phase3Vehicle;
    // The vehicle's front while it stands in the container; it goes back on the vehicle that drives off.
    engine::Ref<engine::Transform> _phase3VehicleFront;
    std::string _selectEffectPrefab, _confirmEffectPrefab;
    engine::Ref<engine::GameObject> _confetti;
    engine::Ref<ClickTweenerPlayUi> _continueButton;

    // Kept so that a tap can clear the mark on all cards of its kind. The card objects themselves
    // are children of the scroll containers.
    std::vector<engine::Ref<MiniGame1Character>> _characters;
    std::vector<engine::Ref<MiniGame1Skin>> _skins;
    std::vector<engine::Ref<MiniGame1Vehicle>> _vehicles;
    // These point at records held elsewhere and are not owned here, so the records must outlive
    // the component. Only their ids go into the profile.
    const data::Character* _selectedCharacter = nullptr;
    const data::CharacterSkin* _selectedSkin = nullptr;
    const data::CharacterMiniGameVehicle* _selectedCar = nullptr;
    OnComplete _onComplete;
    engine::Subscription _confirm, _continue;
    bool _ending = false;  // a phase is closing: its choices are taken
    // Set once by Finish and not reset, so an instance reports its end a single time.
    bool _finished = false;
};

}  // namespace game
