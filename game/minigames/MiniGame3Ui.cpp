/*
 * Plays a date as a chain of timed phases: entrance, questions, action, then a marriage or an
 * ending alone. Init builds both models from the stored story, and the last move of the entrance
 * opens the questions. Each answer leads to another question, to the action buttons once enough
 * were right, or to the partner leaving. The steps are delayed calls and tween callbacks, so
 * _phase and _acted decide whether a press on Marry or Run still counts. All endings go through
 * LateEnd to Complete, which calls back once.
 */
#include "game/minigames/MiniGame3Ui.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameMaster.h"
#include "game/core/MiniGame.h"
#include "game/core/data/Couples.h"
#include "game/core/data/DataBase.h"
#include "game/level/CharacterEye.h"
#include "game/level/CharacterModelBase.h"
#include "game/minigames/MiniGame3Question.h"
#include "game/minigames/MiniGameModels.h"
#include "game/services/AudioManager.h"
#include "game/services/ServiceProfile.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame3Ui);

namespace {

using Eye = data::Character::CharacterEyeType;
// This and the next number are handed to GetPart to find where the crown and the present hang, so
// they must match the part numbers of the character models.
constexpr int kCrownPart = 3;
constexpr int kPresentPart = 50;
// Shared by both characters and the vehicle, so that their sizes stay in proportion.
constexpr float kModelScale = 250.f;

void SetActive(engine::GameObject* go, bool a) {
    if (go) go->SetActive(a);
}
void SetActive(engine::Transform* t, bool a) {
    if (t) t->gameObject().SetActive(a);
}

void PlaySound(const char* id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(id);
}

void Spawn(const std::string& prefab, engine::Transform* at) {
    if (!at) return;
    // The effect becomes a sibling of the target, so it does not follow the target's own moves and
    // scaling. A target without a parent carries the effect itself.
    if (engine::GameObject* go = SpawnEffect(prefab, at->Parent() ? at->Parent() : at, 2.f))
        go->transform().SetPosition(at->Position());
}

}  // namespace

// The buttons are wired from the start; Marry and Run themselves refuse a press outside the action
// phase.
void MiniGame3Ui::Awake() {
    if (_marryButton) _marry = _marryButton->OnClick.Subscribe([this] { Marry(); });
    if (_runButton) _run = _runButton->OnClick.Subscribe([this] { Run(); });
}

void MiniGame3Ui::After(float seconds, std::function<void()> call) {
    // The link ties the call to this game object, which is what lets the callers capture this
    // without testing it later.
    engine::DODelayedCall(seconds, std::move(call)).SetLink(gameObject());
}

// Replaces whatever the holder shows. An empty or unknown name hides the holder, and callers use
// that to show no picture.
void MiniGame3Ui::SetPicture(engine::Transform* holder, const std::string& picture) {
    if (!holder) return;
    // Goes from the last child to the first, so a child leaving the list does not shift those
    // still to come.
    for (int i = holder->ChildCount() - 1; i >= 0; --i) {
        // Switched off first, so the old picture cannot show beside the new one even if the
        // destruction takes effect later.
        holder->GetChild(i)->gameObject().SetActive(false);
        engine::Destroy(&holder->GetChild(i)->gameObject());
    }
    bool shown = !picture.empty() && engine::Resources::Exists(picture);
    holder->gameObject().SetActive(shown);
    if (shown) engine::Instantiate(engine::Resources::Load(picture), holder);
}

// Exactly the given phase stays on; passing null would hide all four.
void MiniGame3Ui::ShowOnly(engine::GameObject* phase) {
    for (engine::GameObject* p :
         {_questionPhase.Get(), _actionPhase.Get(), _marriagePhase.Get(), _foreverAlonePhase.Get()})
        SetActive(p, p == phase);
}

// The answer cards are not kept in a list but looked up among the live children each time.
// Children without the component are left out and so are never blocked or destroyed as answers.
std::vector<MiniGame3Question*> MiniGame3Ui::AnswerItems() const {
    std::vector<MiniGame3Question*> items;
    if (_scrollChooseQuestions)
        for (int i = 0; i < _scrollChooseQuestions->ChildCount(); ++i)
            if (auto* q = _scrollChooseQuestions->GetChild(i)->gameObject().GetComponent<MiniGame3Question>())
                items.push_back(q);
    return items;
}

void MiniGame3Ui::Init(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    Profile* profile = ServiceProfile::Get();
    const data::MiniGame* records = MiniGameRecords();
    // Without a profile or records the story is not resolved, no models get built, and the date
    // ends further down.
    if (profile && records) _story = MiniGameStory::Resolve(MiniGame::Load(*profile), *records);
    auto* db = GameMaster::Instance() ? GameMaster::Instance()->Data() : nullptr;
    const data::Characters* characters = db ? db->LoadData<data::Characters>() : nullptr;
    // The story holds a card rather than the partner itself; the partner is looked up by the
    // card's type and sex.
    if (_story.card && characters)
        _partnerCharacter = characters->GetCharacter(_story.card->Type(), _story.card->Sex());

    if (_story.character)
        _characterModel = SpawnCharacterModel(*_story.character, _characterContainer.Get(), kModelScale);
    if (_partnerCharacter)
        _partnerModel = SpawnCharacterModel(*_partnerCharacter, _partnerContainer.Get(), kModelScale);
    ShowOnly(_questionPhase.Get());
    SetActive(_cloudWindow.Get(), false);
    SetActive(_heart.Get(), true);
    // The date needs both of them: a partner record or model that is gone ends it at once.
    if (!_characterModel || !_partnerModel) {
        engine::Log::Warning("MiniGame3Ui: no partner for the date, it ends");
        LateEnd(0.f);
        return;
    }

    _characterModel->transform().SetLocalEulerAngles({0.f, 180.f, 0.f});
    if (_story.skin) _characterModel->Wear(*_story.skin);
    if (_story.vehicle && _vehicleContainer && engine::Resources::Exists(_story.vehicle->Model())) {
        _vehicleModel =
            engine::Instantiate(engine::Resources::Load(_story.vehicle->Model()), _vehicleContainer.Get());
        _vehicleModel->Name = _story.vehicle->Id();
        _vehicleModel->transform().SetLocalPosition({0.f, 0.f, 0.f});
        _vehicleModel->transform().SetLocalEulerAngles({0.f, -180.f, 0.f});
        _vehicleModel->transform().SetLocalScale({kModelScale, kModelScale, 1.f});
    }
    // Seated on the vehicle at the height its table gives.
    if (const auto* offset = MiniGame::GetCharacterVehicleOffset(_story.character->Id());
        offset && _vehicleModel)
        for (const auto& v : offset->Vehicles)
            if (v.Id == _story.vehicle->Id()) {
                SetSeatLayer(_characterContainer.Get(), v.Layer);
                engine::Transform& m = _characterModel->transform();
                // The model joins the vehicle only for a moment, so that the offset is read in the
                // vehicle's space. It then returns to its own container with its world position
                // kept, because it later has to walk off alone.
                m.SetParent(&_vehicleModel->transform(), true);
                m.SetLocalPosition(v.Offset);
                m.SetParent(_characterContainer.Get(), true);
            }
    if (_story.present && engine::Resources::Exists(_story.present->Model())) {
        // A model without that part holds the present at its own origin.
        engine::Transform* hand = _characterModel->GetPart(kPresentPart);
        _presentModel = engine::Instantiate(engine::Resources::Load(_story.present->Model()),
                                            hand ? hand : &_characterModel->transform());
        _presentModel->transform().SetLocalPosition({0.f, 0.f, 0.f});
        _presentModel->transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
        _presentModel->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    }
    SetPicture(_backgroundPicture.Get(), _story.background ? _story.background->Picture() : std::string());

    // The entrance: the partner walks in, then the character rides up and steps off. The marks are laid
    // out first: on the first frame they would still stand at the stage's centre.
    if (auto* ui = engine::World::Get().FindSystem<engine::UiSystem>()) ui->UpdateLayout();
    // The entrance is a fixed timetable: the partner moves from 0 to 2 s, the ride from 2 to 4 s,
    // the step off from 4 to 6 s, and then the first question opens. The delays below have to be
    // changed together with the lengths of the moves.
    _phase = Phase::Entrance;
    if (_partnerContainer && _partnerMovePlace)
        engine::DOMove(*_partnerContainer, _partnerMovePlace->Position(), 2.f);
    After(2.f, [this] {
        if (!_characterVehMovePlace) return;
        engine::Vector3 to = _characterVehMovePlace->Position();
        // The rider is not a child of the vehicle, so both containers get the same target and the
        // same time to arrive together.
        if (_characterContainer) engine::DOMove(*_characterContainer, to, 2.f);
        if (_vehicleContainer) engine::DOMove(*_vehicleContainer, to, 2.f);
    });
    After(4.f, [this] {
        if (!_characterContainer || !_characterMovePlace) return;
        engine::DOMove(*_characterContainer, _characterMovePlace->Position(), 2.f)
            .OnStart([this] {
                // The model's local position still holds the seat offset and is cleared as the
                // walk begins. The half turn passes from the model to its container at the same
                // moment.
                _characterModel->transform().SetLocalPosition({0.f, 0.f, 0.f});
                _characterContainer->SetLocalEulerAngles({0.f, 180.f, 0.f});
                _characterModel->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
            })
            .OnComplete([this] {
                _phase = Phase::Questions;
                SetActive(_cloudWindow.Get(), true);
                CreateNextQuestions(true);
            });
    });
    _characterModel->DoAnimation("Wave");
    _partnerModel->DoAnimation("Wave");
    // Takes a copy of the questions, so the shuffle changes the order for this date only and
    // leaves the record as it was.
    _questions = _story.card ? _story.card->Questions().Questions() : std::vector<Question>{};
    std::shuffle(_questions.begin(), _questions.end(), engine::Random::Generator());
}

// Moves on to the next question and rebuilds the cloud and the answer cards. The first question
// opens at once. Later ones wait 2 s, which, on top of the 0.5 s after the answer, lets the
// partner's 2 s reaction end first.
void MiniGame3Ui::CreateNextQuestions(bool noDelay) {
    ++_questionIndex;
    if (_questionIndex >= int(_questions.size())) {
        _questionIndex = 0;
        // Nothing to ask (a card without questions): the partner leaves at once.
        if (_questions.empty()) PartnerLeaves();
        return;
    }
    const Question& q = _questions[size_t(_questionIndex)];
    if (_scrollChooseQuestions) {
        for (MiniGame3Question* item : AnswerItems()) {
            // Hidden at once, so old answers cannot show among the new ones before they are
            // destroyed.
            item->gameObject().SetActive(false);
            engine::Destroy(&item->gameObject());
        }
        if (engine::Resources::Exists(_chooseQuestionPrefab)) {
            auto prefab = engine::Resources::Load(_chooseQuestionPrefab);
            for (size_t i = 0; i < q.Variants.size(); ++i) {
                engine::GameObject* go = engine::Instantiate(prefab, _scrollChooseQuestions.Get());
                go->Name = "Answer" + std::to_string(i);
                if (auto* item = go->GetComponent<MiniGame3Question>())
                    item->Init(q.Variants[i],
                               [this](MiniGame3Question& it, const Answer& a) { OnClickSelect(it, a); });
            }
        }
    }
    if (_cloudText) _cloudText->SetText(q.Text);
    SetPicture(_cloudAfterPicture.Get(), q.Icon1);
    // The second picture is for questions not marked IsOk; for the others the empty name hides its
    // holder.
    SetPicture(_cloudPrePicture.Get(), q.IsOk ? std::string() : q.Icon2);

    // The answers stay at zero size until the cloud has opened. For the first question the cloud
    // grows to 1.7 and settles at 1.6 within 0.5 s, and the answers reach full size at 1 s; later
    // questions add 2 s to both.
    if (_scrollChooseQuestions) _scrollChooseQuestions->SetLocalScale({0.f, 0.f, 1.f});
    if (_cloudWindow) {
        // A scale tween still running on the cloud would fight the reset to zero.
        engine::Tween::Kill(*_cloudWindow);
        _cloudWindow->SetLocalScale({0.f, 0.f, 1.f});
        engine::Transform* answers = _scrollChooseQuestions.Get();
        engine::DOSequence()
            .Append(engine::DOScale(*_cloudWindow, 1.7f, 0.2f).SetDelay(noDelay ? 0.f : 2.f))
            .Append(engine::DOScale(*_cloudWindow, 1.6f, 0.3f))
            .OnComplete([answers] {
                if (answers) engine::DOScale(*answers, 1.6f, 0.5f);
            })
            .SetLink(gameObject());
    }
}

void MiniGame3Ui::OnClickSelect(MiniGame3Question& item, const Answer& answer) {
    if (item.IsBlocked()) return;
    item.Select();
    // Blocks the picked card as well, so a question takes a single answer; the test at the top
    // turns later taps away.
    for (MiniGame3Question* other : AnswerItems())
        other->Block();

    // Effects appear at the model's centre or, if it has none, at the partner's container.
    engine::Transform* at =
        _partnerModel && _partnerModel->Center() ? _partnerModel->Center() : _partnerContainer.Get();
    if (answer.IsRight) {
        PlaySound("AnswerRight");
        if (!_likes.empty()) Spawn(_likes[size_t(engine::Random::Range(0, int(_likes.size())))], at);
        ++_rightCount;
        CreateHeart();
        // The bar shows the share of RightNeeded reached, so it is full on the very answer that
        // opens the action phase.
        if (_fillBar) engine::DOFillAmount(*_fillBar, float(_rightCount) / float(RightNeeded), 0.5f);
        if (_partnerModel) {
            _partnerModel->StopAnimation("Wave");
            _partnerModel->SetEye(Eye::Love);
            _partnerModel->DoAnimation("InLove");
            // The delayed call holds its own reference to the model and tests it, as the model may
            // be gone when the call comes.
            engine::Ref<CharacterModelBase> partner = _partnerModel;
            After(2.f, [partner] {
                if (!partner) return;
                partner->SetEye(Eye::Usual);
                partner->StopAnimation("InLove");
                partner->DoAnimation("Wave");
            });
        }
    } else {
        PlaySound("AnswerWrong");
        if (!_dislikes.empty()) Spawn(_dislikes[size_t(engine::Random::Range(0, int(_dislikes.size())))], at);
        if (_partnerModel) {
            _partnerModel->StopAnimation("Wave");
            _partnerModel->SetEye(Eye::Wonder);
        }
        if (_partnerContainer) {
            engine::Tween shake = engine::DOShakePosition(*_partnerContainer, 1.f, 30.f, 10, 90.f, true);
            engine::Ref<CharacterModelBase> partner = _partnerModel;
            // The lambda is mutable because it calls Kill on its own copy of the tween handle.
            After(2.f, [partner, shake]() mutable {
                if (partner) partner->SetEye(Eye::Usual);
                shake.Kill();
            });
        }
    }
    if (_cloudWindow) {
        engine::Tween::Kill(*_cloudWindow);
        engine::DOScale(*_cloudWindow, 0.f, 0.2f);
    }
    // Half a second lets the cloud finish its 0.2 s closing before the next question changes its
    // text and pictures.
    After(0.5f, [this] {
        // The score is tested before the questions left, so reaching the goal on the last question
        // still counts. With five questions, the fifth has index 4, 4 + 1 is not below 5, and the
        // partner leaves if the goal was missed.
        if (_rightCount >= RightNeeded) {
            SetActive(_scrollChooseQuestions.Get(), false);
            After(1.f, [this] { ActionPhase(); });
        } else if (_questionIndex + 1 < int(_questions.size())) {
            CreateNextQuestions(false);
        } else {
            PartnerLeaves();
        }
    });
}

// The partner slides out for 2 s, then the screen darkens for 1 s. ForeverPhase runs in the same
// call that starts the fade back, so the scene changes while the screen is still covered. Marry
// and Run use the same pattern.
void MiniGame3Ui::PartnerLeaves() {
    if (_partnerContainer) engine::DOLocalMoveX(*_partnerContainer, 1000.f, 2.f);
    After(2.f, [this] {
        FadeIn(engine::Color::Black(), 1.f);
        After(1.f, [this] {
            FadeOut(engine::Color::Black(), 1.f);
            ForeverPhase();
        });
    });
}

// Sends a heart from the partner to the heart display: a quick rise of 120 units in 0.1 s, then a
// flight of 0.4 s.
void MiniGame3Ui::CreateHeart() {
    if (!_heart || !_partnerContainer) return;
    engine::Transform* from =
        _partnerModel && _partnerModel->Center() ? _partnerModel->Center() : _partnerContainer.Get();
    engine::GameObject* fly = SpawnEffect(_flyHeartPrefab, &transform(), 0.f);
    if (!fly) return;
    engine::Transform& t = fly->transform();
    t.SetPosition(from->Position());
    // The rise is in local units, while the flight aims at a world position, because start and
    // target need not share a parent.
    engine::Vector3 up = t.LocalPosition() + engine::Vector3{0.f, 120.f, 0.f};
    // The sequence is linked to the flying heart and not to this object, so it may finish after
    // this one is gone; hence the reference and its test in the callback.
    engine::Ref<MiniGame3Ui> self = this;
    engine::DOSequence()
        .Append(engine::DOLocalMove(t, up, 0.1f).SetEase(engine::Ease::OutSine))
        .Append(engine::DOMove(t, _heart->Position(), 0.4f).SetEase(engine::Ease::InSine))
        .OnComplete([self, fly] {
            engine::Destroy(fly);
            if (!self) return;
            Spawn(self->_flyHeartReachPrefab, self->_heart.Get());
            Spawn(self->_loveReachPrefab, self->_heart.Get());
        })
        .SetLink(*fly);
}

void MiniGame3Ui::FadeIn(engine::Color c, float seconds) {
    if (!_fade) return;
    _fade->gameObject().SetActive(true);
    // Only the colour changes and the current alpha is kept, so a fade that starts during another
    // goes on from there without a jump.
    _fade->SetColor({c.r, c.g, c.b, _fade->GetTweenAlpha()});
    engine::Tween::Kill(*_fade);
    engine::DOFade(*_fade, 1.f, seconds);
}

void MiniGame3Ui::FadeOut(engine::Color c, float seconds) {
    if (!_fade) return;
    _fade->SetColor({c.r, c.g, c.b, _fade->GetTweenAlpha()});
    engine::Tween::Kill(*_fade);
    engine::DOFade(*_fade, 0.f, seconds);
}

void MiniGame3Ui::ActionPhase() {
    // Marry and Run test this value, so it is set before their buttons are shown.
    _phase = Phase::Action;
    SetActive(_heart.Get(), true);
    ShowOnly(_actionPhase.Get());
    if (!_characterModel) return;
    // The eyes must be set to Wonder before LookAround runs, as it stops at once with any other
    // look.
    _characterModel->SetEye(Eye::Wonder);
    LookAround(true);
}

// The character looks from side to side while it makes up its mind.
void MiniGame3Ui::LookAround(bool right) {
    // This test is also what ends the loop: Marry and ForeverPhase change the eyes, and the next
    // pass then stops. Only the first eye is asked, though all of them are moved.
    if (!_characterModel || _characterModel->Eyes.empty() || !_characterModel->Eyes[0] ||
        _characterModel->Eyes[0]->Type() != Eye::Wonder)
        return;
    for (auto& eye : _characterModel->Eyes)
        if (eye)
            eye->LookAt(eye->transform().Position() + engine::Vector3{right ? 100.f : -100.f, 0.f, 0.f}, 1.f,
                        false);
    // Each look takes one second, so the next pass starts as this one ends and turns the other
    // way.
    After(1.f, [this, right] { LookAround(!right); });
}

void MiniGame3Ui::Marry() {
    // Run tests and sets the same flag, so the first press of either button decides and later ones
    // do nothing.
    if (_phase != Phase::Action || _acted) return;
    _acted = true;
    PlaySound("Wedding");
    SetActive(_scrollChooseActions.Get(), false);
    for (CharacterModelBase* m : {_characterModel, _partnerModel}) {
        if (!m) continue;
        m->SetEye(Eye::Usual);
        m->DoAnimation("InLove");
        m->SetEye(Eye::Love);
    }
    // The wedding scene is set up 3 s after the press, 2 s of the couple in love and 1 s of fading
    // to white.
    After(2.f, [this] {
        FadeIn(engine::Color::White(), 1.f);
        After(1.f, [this] {
            FadeOut(engine::Color::White(), 1.f);
            MarriagePhase();
        });
    });
}

void MiniGame3Ui::Run() {
    if (_phase != Phase::Action || _acted) return;
    _acted = true;
    SetActive(_actionPhase.Get(), false);
    if (_characterModel && _partnerContainer) {
        engine::Vector3 p = _partnerContainer->LocalPosition();
        // Moves the model inside its container, at the height and depth of the partner's
        // container; ForeverPhase later places it anew.
        engine::DOLocalMove(_characterModel->transform(), {-1000.f, p.y, p.z}, 2.f);
    }
    After(2.f, [this] {
        FadeIn(engine::Color::Black(), 1.f);
        After(1.f, [this] {
            FadeOut(engine::Color::Black(), 1.f);
            ForeverPhase();
        });
    });
}

void MiniGame3Ui::MarriagePhase() {
    _phase = Phase::Marriage;
    ShowOnly(_marriagePhase.Get());
    // Puts on the first skin of the Merry category; a character without one keeps its outfit.
    if (_characterModel && _story.character)
        for (const auto& skin : _story.character->Skins())
            if (skin.Category() == data::CharacterSkin::CategoryType::Merry) {
                _characterModel->Wear(skin);
                break;
            }
    if (_marriageCrown && _partnerModel)
        if (engine::Transform* head = _partnerModel->GetPart(kCrownPart)) {
            // Takes the crown without keeping its world position, then centres it on the head part
            // at a fixed scale.
            _marriageCrown->SetParent(head, false);
            _marriageCrown->gameObject().SetActive(true);
            _marriageCrown->SetLocalPosition({0.f, 0.f, 0.f});
            _marriageCrown->SetLocalScale({0.3f, 0.3f, 0.3f});
        }
    After(2.f, [this] {
        auto* db = GameMaster::Instance() ? GameMaster::Instance()->Data() : nullptr;
        const data::Couples* couples = db ? db->LoadData<data::Couples>() : nullptr;
        // The pair is looked up by the types of both characters. If there is no such couple, the
        // scene ends at the same time, only without a kid.
        const data::Couple* couple =
            couples && _story.character && _partnerCharacter
                ? couples->GetCouple(_story.character->Type(), _partnerCharacter->Type())
                : nullptr;
        if (couple && _childContainer) {
            // The couple's kid joins the player's kids.
            if (Profile* profile = ServiceProfile::Get()) {
                profile->SaveKid(couple->Id());
                profile->Save();
            }
            _childContainer->gameObject().SetActive(true);
            // The container grows to 2 and settles at 1.6 in 2 s, just the time left before the
            // end below.
            engine::DOSequence()
                .Append(engine::DOScale(*_childContainer, 2.f, 1.f))
                .Append(engine::DOScale(*_childContainer, 1.6f, 1.f));
            std::string kid = couple->GetChild3D();
            // A kid without a model is still stored in the profile; it just does not appear here.
            if (engine::Resources::Exists(kid)) {
                engine::GameObject* go =
                    engine::Instantiate(engine::Resources::Load(kid), _childContainer.Get());
                go->transform().SetLocalScale({100.f, 100.f, 1.f});
            }
        }
        After(2.f, [this] { LateEnd(0.f); });
    });
}

// Shared by a partner who left and a character who ran. It clears the date's props and sends the
// character off, shrinking and rocking.
void MiniGame3Ui::ForeverPhase() {
    _phase = Phase::ForeverAlone;
    if (_partnerModel) {
        _partnerModel->gameObject().SetActive(false);
        engine::Destroy(&_partnerModel->gameObject());
        // Cleared by hand, so later tests of _partnerModel see at once that the partner is gone.
        _partnerModel = nullptr;
    }
    ShowOnly(_foreverAlonePhase.Get());
    SetActive(_scrollChooseQuestions.Get(), false);
    SetActive(_cloudWindow.Get(), false);
    SetActive(_heart.Get(), false);
    SetActive(_vehicleContainer.Get(), false);
    if (_presentModel) {
        engine::Destroy(_presentModel);
        _presentModel = nullptr;
    }
    if (_characterModel) {
        _characterModel->SetEye(Eye::Usual);
        engine::Transform& m = _characterModel->transform();
        // Tweens left on the model, such as the walk from Run, would pull against the new path.
        engine::Tween::Kill(m);
        if (_foreverAlonePointerFrom) m.SetPosition(_foreverAlonePointerFrom->Position());
        if (_foreverAlonePointerTo)
            engine::DOMove(m, _foreverAlonePointerTo->Position(), 4.f).SetEase(engine::Ease::OutSine);
        engine::DOScale(m, 0.f, 4.f).SetEase(engine::Ease::Linear);
        // Sets one end of the swing first, because the tween starts from the current angle: -15 to
        // 15 degrees in half a second, then back, without end.
        m.SetLocalEulerAngles({0.f, 0.f, -15.f});
        engine::DOLocalRotate(m, {0.f, 0.f, 15.f}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto [text, delay] :
         {std::pair{_foreverAlonePhaseText1.Get(), 1.f}, std::pair{_foreverAlonePhaseText2.Get(), 2.f}})
        if (text) {
            text->SetAlpha(0.f);
            // The first text appears from 1.1 to 2.1 s and the second from 2.1 to 3.1 s, so both
            // can be read before the end at 5 s.
            engine::DOFade(*text, 1.f, 1.f).SetDelay(delay + 0.1f);
        }
    LateEnd(5.f);
}

void MiniGame3Ui::LateEnd(float seconds) {
    // Drops an end that is already waiting, so only the latest call decides the time.
    _lateEnd.Kill();
    _lateEnd = engine::DODelayedCall(seconds, [this] { Complete(); }).SetLink(gameObject());
}

void MiniGame3Ui::Complete() {
    // The callback is taken out of the member before it runs, so a second Complete, even one made
    // from inside the callback, finds nothing to call. It is cleared explicitly because a
    // moved-from function is not certain to be empty.
    auto call = std::move(_onComplete);
    _onComplete = nullptr;
    if (call) call();  // once
}

}  // namespace game
