/*
 * Walks the player through three picks on one screen: a character, a skin for it, then a vehicle.
 * Init fills the character and vehicle lists, while the skin list waits for Phase1Complete,
 * because it depends on the character picked. The OnClickSelect overloads change only the current
 * selection and what is shown; the confirming steps write it to the profile through Store. Phases
 * 2 and 3 close in routines with a one-second wait, during which _ending turns further taps away.
 * Both ways out of phase 3 meet in Finish, which hands the models to the callback.
 */
#include "game/minigames/MiniGame1Ui.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameMaster.h"
#include "game/core/MiniGame.h"
#include "game/core/data/DataBase.h"
#include "game/level/CharacterModelBase.h"
#include "game/minigames/MiniGame1Character.h"
#include "game/minigames/MiniGame1Skin.h"
#include "game/minigames/MiniGame1Vehicle.h"
#include "game/minigames/MiniGameModels.h"
#include "game/services/AudioManager.h"
#include "game/services/ServiceProfile.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame1Ui);

namespace {

// Gives null while there is no database, so Init tests the result. The GameMaster instance itself
// must exist by then, since it is used without a test.
const data::MiniGame* Record() {
    data::DataBase* db = GameMaster::Instance()->Data();
    return db ? db->LoadData<data::MiniGame>() : nullptr;
}

template <class T>
T* Spawn(const std::string& prefab, engine::Transform* parent) {
    // A missing parent or prefab gives null instead of a card, so each caller tests the result and
    // that entry simply gets no card.
    if (!parent || !engine::Resources::Exists(prefab)) return nullptr;
    engine::GameObject* go = engine::Instantiate(engine::Resources::Load(prefab), parent);
    return go->GetComponent<T>();
}

// Loads the whole saved state afresh, lets the caller alter its own fields and saves it back, so
// what earlier phases stored is kept. Without a profile the change is not run at all.
void Store(const std::function<void(MiniGame&)>& change) {
    Profile* profile = ServiceProfile::Get();
    if (!profile) return;
    MiniGame state = MiniGame::Load(*profile);
    change(state);
    state.Save(*profile);
}

void ClearChildren(engine::Transform* t) {
    if (!t) return;
    // Walks a copy of the child list, since destroying a child may alter the list the loop would
    // otherwise be reading.
    for (auto* child : std::vector<engine::Transform*>(t->Children()))
        engine::Destroy(&child->gameObject());
}

}  // namespace

void MiniGame1Ui::Awake() {
    if (_phase1ConfirmButton)
        _confirm = _phase1ConfirmButton->OnClick.Subscribe([this] { Phase1Complete(); });
    if (_continueButton) _continue = _continueButton->OnClick.Subscribe([this] { OnClickContinue(); });
}

void MiniGame1Ui::ShowPhase(int n) {
    if (_phase1) _phase1->SetActive(n == 1);
    if (_phase2) _phase2->SetActive(n == 2);
    if (_phase3) _phase3->SetActive(n == 3);
}

// Without a record or a profile the lists stay empty, but phase 1 is still shown and the callback
// kept.
void MiniGame1Ui::Init(OnComplete onComplete) {
    const data::MiniGame* record = Record();
    Profile* profile = ServiceProfile::Get();
    if (record && profile) {
        MiniGame state = MiniGame::Load(*profile);
        for (const auto& id : state.CharactersNoLove) {
            // A saved id that has no record any more is passed over and gets no card.
            const data::Character* c = data::FindById(record->Characters(), id);
            if (!c) continue;
            if (auto* item = Spawn<MiniGame1Character>(_characterPrefab, _scrollCharacters.Get())) {
                item->gameObject().Name = "Item" + id;
                item->Init(c, [this](MiniGame1Character& i) { OnClickSelect(i); });
                _characters.emplace_back(item);
            }
        }
        // The loop variable has to stay a reference: its address goes to the card, and a copy
        // would be gone after each pass.
        for (const auto& v : record->Vehicles())
            if (auto* item = Spawn<MiniGame1Vehicle>(_vehiclePrefab, _scrollCars.Get())) {
                item->gameObject().Name = "Item" + v.Id();
                item->Init(
                    &v, [this](MiniGame1Vehicle& i) { OnClickSelect(i); }, [this] { Phase3Complete(); });
                _vehicles.emplace_back(item);
            }
    }
    ShowPhase(1);
    // Confirm stays dim and dead until a character card is tapped. Phase1Complete tests the
    // selection as well, which covers a screen with no canvas group.
    if (_phase1ConfirmButtonCanvasGroup) {
        _phase1ConfirmButtonCanvasGroup->SetInteractable(false);
        _phase1ConfirmButtonCanvasGroup->SetAlpha(0.2f);
    }
    _onComplete = std::move(onComplete);
}

void MiniGame1Ui::OnClickSelect(MiniGame1Character& item) {
    if (_ending) return;
    _selectedCharacter = item.Character();
    // Clears every card before the tapped one is selected below. The tapped card is in the list
    // too, so the reverse order would clear it again.
    for (auto& c : _characters)
        if (c) c->DeSelect();
    if (_phase1ConfirmButtonCanvasGroup) {
        _phase1ConfirmButtonCanvasGroup->SetInteractable(true);
        _phase1ConfirmButtonCanvasGroup->SetAlpha(1.f);
    }
    item.Select();
}

void MiniGame1Ui::Phase1Complete() {
    if (!_selectedCharacter || _ending || !_phase2) return;
    ShowPhase(2);
    Store([this](MiniGame& s) { s.Character = _selectedCharacter->Id(); });
    _phase2Character = SpawnCharacterModel(*_selectedCharacter, _phase2CharacterContainer.Get(), 200.f);
    if (_phase2Character) _phase2Character->DoAnimation("Wave");
    for (const auto& skin : _selectedCharacter->Skins()) {
        // Only skins of the Usual category become cards; one of the Merry category is what
        // MiniGame3Ui puts on the character at the wedding.
        if (skin.Category() != data::CharacterSkin::CategoryType::Usual) continue;
        if (auto* item = Spawn<MiniGame1Skin>(_skinPrefab, _scrollSkins.Get())) {
            item->gameObject().Name = "Item" + skin.Id();
            item->Init(
                &skin, [this](MiniGame1Skin& i) { OnClickSelect(i); }, [this] { Phase2Complete(); });
            _skins.emplace_back(item);
        }
    }
}

// Drops the object from lift to local y 0 and lets it rebound to a half and a quarter of that
// height. A lift of 40 runs 40, 0, 20, 0, 10, 0 in 0.7 s. The rest height is 0 wherever the object
// stood before.
void MiniGame1Ui::Bounce(engine::Transform& t, float lift) {
    // A second tap can come in mid-bounce, and two sequences would then fight over the same y.
    // Setting the target at the end of the new sequence is what lets this call find it next time.
    engine::Tween::Kill(t);
    engine::Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, lift, p.z});
    engine::DOSequence()
        .Append(engine::DOLocalMoveY(t, 0.f, 0.2f).SetEase(engine::Ease::InSine))
        .Append(engine::DOLocalMoveY(t, lift / 2.f, 0.15f).SetEase(engine::Ease::OutSine))
        .Append(engine::DOLocalMoveY(t, 0.f, 0.15f).SetEase(engine::Ease::InSine))
        .Append(engine::DOLocalMoveY(t, lift / 4.f, 0.1f).SetEase(engine::Ease::OutSine))
        .Append(engine::DOLocalMoveY(t, 0.f, 0.1f).SetEase(engine::Ease::InSine))
        .SetTarget(t);
}

void MiniGame1Ui::OnClickSelect(MiniGame1Skin& item) {
    if (_ending || !_phase2Character) return;
    // The old skin has to come off before _selectedSkin is overwritten, as that pointer is the
    // only note of what the model wears.
    if (_selectedSkin) _phase2Character->UnWear(*_selectedSkin);
    _selectedSkin = item.Skin();
    for (auto& s : _skins)
        if (s) s->DeSelect();
    engine::Transform& model = _phase2Character->transform();
    // The effect hangs from the model's parent, not from the model, so the bounce does not carry
    // it along.
    if (auto* fx = SpawnEffect(_selectEffectPrefab, model.Parent(), 2.f))
        fx->transform().SetPosition(model.Position());
    _phase2Character->Wear(*_selectedSkin);
    Bounce(model, 40.f);
    item.Select();
}

void MiniGame1Ui::Phase2Complete() {
    if (!_selectedSkin || _ending) return;
    StartRoutine(Phase2Ending());
}

engine::Routine MiniGame1Ui::Phase2Ending() {
    // Set before the wait and cleared only at the end, so neither the skin nor the phase can
    // change while the routine is suspended.
    _ending = true;
    if (_scrollSkins) _scrollSkins->gameObject().SetActive(false);
    if (_phase2Character) {
        engine::Transform* centre = _phase2Character->Center();
        if (auto* fx = SpawnEffect(_confirmEffectPrefab, _phase2CharacterContainer.Get(), 2.f))
            fx->transform().SetPosition(centre ? centre->Position()
                                               : _phase2Character->transform().Position());
        _phase2Character->StopAnimation("Wave");
        _phase2Character->DoAnimation("InLove");
    }
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("BuildAppear");
    co_await engine::Wait(1.f);
    ShowPhase(3);
    // The skin is saved only after the wait; quitting during that second leaves just the character
    // stored.
    Store([this](MiniGame& s) { s.Skin = _selectedSkin->Id(); });
    if (_phase2Character) engine::Destroy(&_phase2Character->gameObject());
    // Phase 3 gets a new model in its own container, so the chosen skin has to be put on again.
    _phase3Character = SpawnCharacterModel(*_selectedCharacter, _phase3CharacterContainer.Get(), 200.f);
    if (_phase3Character) {
        _phase3Character->Wear(*_selectedSkin);
        _phase3Character->DoAnimation("Wave");
    }
    _ending = false;
}

void MiniGame1Ui::OnClickSelect(MiniGame1Vehicle& item) {
    if (_ending || !_phase3VehicleContainer) return;
    _selectedCar = item.Vehicle();
    for (auto& v : _vehicles)
        if (v) v->DeSelect();
    // Empties the whole container, because the front part of the previous vehicle was moved out of
    // it to stand beside it here. Destroying the vehicle alone would leave that part behind.
    ClearChildren(_phase3VehicleContainer.Get());
    // Cleared before the model is looked up: if there is none, Finish must not hand over the
    // previous vehicle.
    _phase3Vehicle = nullptr;
    if (engine::Resources::Exists(_selectedCar->Model())) {
        engine::GameObject* car = engine::Instantiate(engine::Resources::Load(_selectedCar->Model()),
                                                      _phase3VehicleContainer.Get());
        car->Name = _selectedCar->Id();
        car->transform().SetLocalScale({100.f, 100.f, 1.f});
        _phase3Vehicle = car;
        SpawnEffect(_selectEffectPrefab, _phase3VehicleContainer.Get(), 2.f);
        // The front part (the second child) stays in front of the rider.
        auto& kids = car->transform().Children();
        // A model with fewer than two children has no separate front and bounces as one piece.
        _phase3VehicleFront = kids.size() > 1 ? kids[1] : nullptr;
        Bounce(car->transform(), 80.f);
        if (_phase3VehicleFront) {
            _phase3VehicleFront->SetParent(_phase3VehicleContainer.Get(), true);
            // The same lift and timing as the vehicle's own bounce, so the two siblings move as
            // one.
            Bounce(*_phase3VehicleFront, 80.f);
        }
    }
    item.Select();
}

void MiniGame1Ui::Phase3Complete() {
    if (!_selectedCar || _ending || _finished) return;
    StartRoutine(Phase3Ending());
}

engine::Routine MiniGame1Ui::Phase3Ending() {
    // Stays set for good, unlike in Phase2Ending: after this phase no choice is left to make, and
    // Continue is shut out during the wait.
    _ending = true;
    if (_scrollCars) _scrollCars->gameObject().SetActive(false);
    if (auto* fx = SpawnEffect(_confirmEffectPrefab, _phase3VehicleContainer.Get(), 2.f))
        fx->transform().SetLocalPosition({0.f, 300.f, 0.f});
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("BuildAppear");
    if (_phase3Character) {
        _phase3Character->StopAnimation("Wave");
        _phase3Character->DoAnimation("InLove");
    }
    if (_confetti) _confetti->SetActive(true);
    co_await engine::Wait(1.f);
    Finish(true);
}

// Leaves without writing to the profile. A vehicle that was tapped but not confirmed is still
// passed to the callback.
void MiniGame1Ui::OnClickContinue() {
    if (_ending || _finished) return;
    if (_phase3Character) {
        _phase3Character->StopAnimation("InLove");
        _phase3Character->DoAnimation("Wave");
    }
    Finish(false);
}

// Stores the vehicle and the next stage only when the player chose one; completes once.
void MiniGame1Ui::Finish(bool store) {
    if (_finished) return;
    _finished = true;
    // Only Phase3Ending passes true, and it starts only with a vehicle selected, so _selectedCar
    // can be read here without a test.
    if (store)
        Store([this](MiniGame& s) {
            s.Vehicle = _selectedCar->Id();
            s.Stage = 1;
        });
    // The ride leaves whole: its front covers the rider's legs on the road too.
    if (_phase3Vehicle && _phase3VehicleFront) {
        // Either part may still be in mid-bounce. Both are stopped and set to height 0 before they
        // are joined, since joining keeps the world position and would fix a passing gap between
        // them.
        for (engine::Transform* t : {&_phase3Vehicle->transform(), _phase3VehicleFront.Get()}) {
            engine::Tween::Kill(*t);
            engine::Vector3 p = t->LocalPosition();
            t->SetLocalPosition({p.x, 0.f, p.z});
        }
        _phase3VehicleFront->SetParent(&_phase3Vehicle->transform(), true);
        // Index 1 is the second child, the place OnClickSelect took the front from.
        _phase3VehicleFront->SetSiblingIndex(1);
    }
    // Either argument can be null: no vehicle model was shown, or no character model was built.
    if (_onComplete)
        _onComplete(_phase3Vehicle.Get(), _phase3Character ? &_phase3Character->gameObject() : nullptr);
}

}  // namespace game
