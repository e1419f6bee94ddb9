/*
 * Runs the partner, present and background phases in turn and stores the picks in the profile.
 * Init resolves the story, deals two cards and builds both pick lists; from there callbacks drive
 * the flow. Card swipes lead to Phase1End, and the pick buttons lead to Phase2Complete and
 * Phase3Complete. The flags _phase1Ended, _phase2Busy and _phase3Done are set before the delayed
 * steps start, so repeated input cannot begin a step twice. The selected records are held by
 * address between a tap and its confirmation. The continue button calls onComplete once the last
 * phase is done.
 */
#include "game/minigames/MiniGame2Ui.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/MiniGame.h"
#include "game/core/data/MiniGame.h"
#include "game/level/CharacterModelBase.h"
#include "game/minigames/MiniGame2Background.h"
#include "game/minigames/MiniGame2CharacterCard.h"
#include "game/minigames/MiniGame2HeartPanel.h"
#include "game/minigames/MiniGame2Present.h"
#include "game/minigames/MiniGameModels.h"
#include "game/services/AudioManager.h"
#include "game/services/ServiceProfile.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGame2Ui);

namespace {

constexpr int kPresentPart = 50;

void SetActive(engine::GameObject* go, bool a) {
    if (go) go->SetActive(a);
}

void Clear(engine::Transform* t) {
    if (!t) return;
    // Counted down so that the index stays valid even if Destroy removes a child at once; hiding
    // it first takes it off the screen whenever the removal happens.
    for (int i = t->ChildCount() - 1; i >= 0; --i) {
        engine::GameObject& child = t->GetChild(i)->gameObject();
        child.SetActive(false);
        engine::Destroy(&child);
    }
}

// Presents sit in the hand turned a quarter and small.
void PutPresent(const data::CharacterMiniGamePresent& present, engine::Transform* holder) {
    if (!holder || !engine::Resources::Exists(present.Model())) return;
    engine::GameObject* go = engine::Instantiate(engine::Resources::Load(present.Model()), holder);
    // OnClickSelect looks for this name when it swaps the present in the hand.
    go->Name = "Present";
    go->transform().SetLocalPosition({0.f, 0.f, 0.f});
    go->transform().SetLocalEulerAngles({0.f, 0.f, 90.f});
    go->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
}

void PlaySound(const char* id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(id);
}

}  // namespace

void MiniGame2Ui::Awake() {
    if (_likeClick) _like = _likeClick->OnClick.Subscribe([this] { OnClickLike(); });
    if (_dislikeClick) _dislike = _dislikeClick->OnClick.Subscribe([this] { OnClickDisLike(); });
    if (_continueButton) _continue = _continueButton->OnClick.Subscribe([this] { OnClickContinue(); });
}

void MiniGame2Ui::After(float seconds, std::function<void()> call) {
    // Linked to this object, because the calls passed in capture a bare this.
    engine::DODelayedCall(seconds, std::move(call)).SetLink(gameObject());
}

void MiniGame2Ui::Init(std::function<void()> onComplete) {
    _selectedPartner.clear();
    Profile* profile = ServiceProfile::Get();
    const data::MiniGame* records = MiniGameRecords();
    if (profile && records) _story = MiniGameStory::Resolve(MiniGame::Load(*profile), *records);

    // Holds addresses of the records, not copies; a like removes only the address from this list,
    // so the card on screen can still use its record.
    _phase1RandomCardList.clear();
    if (records)
        for (const auto& card : records->Cards())
            _phase1RandomCardList.push_back(&card);
    // One card to swipe and one waiting beneath it; OnSwipeEnd deals one more for each card that
    // leaves, until the phase ends. With a single record both show the same card, as the index
    // wraps to 0.
    AddNewACharacter();
    AddNewACharacter();

    if (_phase3ContinueCanvasGroupButton) SetActive(&_phase3ContinueCanvasGroupButton->gameObject(), false);
    for (engine::CanvasGroup* button : {_likeButton.Get(), _dislikeButton.Get()})
        if (button)
            engine::DOScale(button->transform(), 1.05f, 1.f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutSine);

    if (records) {
        for (const auto& present : records->Presents()) {
            // The prefab and the container are the same for the whole list, so a missing one ends
            // the loop instead of skipping a record.
            if (!_scrollPresents || !engine::Resources::Exists(_presentPrefab)) break;
            auto* item = engine::Instantiate(engine::Resources::Load(_presentPrefab), _scrollPresents.Get())
                             ->GetComponent<MiniGame2Present>();
            if (!item) continue;
            // The choose callback carries no record: Phase2Complete takes whichever present was
            // tapped last.
            item->Init(
                present, [this](const auto& p, MiniGame2Present& i) { OnClickSelect(p, i); },
                [this] { Phase2Complete(); });
            _presents.push_back(item);
        }
        for (const auto& background : records->Backgrounds()) {
            if (!_scrollBackgrounds || !engine::Resources::Exists(_backgroundPrefab)) break;
            auto* item =
                engine::Instantiate(engine::Resources::Load(_backgroundPrefab), _scrollBackgrounds.Get())
                    ->GetComponent<MiniGame2Background>();
            if (!item) continue;
            item->Init(
                background, [this](const auto& b, MiniGame2Background& i) { OnClickSelect(b, i); },
                [this] { Phase3Complete(); });
            _backgrounds.push_back(item);
        }
    }

    ShowPhase(1);
    SetActive(_phase3Background ? &_phase3Background->gameObject() : nullptr, false);

    // The bounce takes 0.5 + 0.25 + 0.25 = 1 s, the same as the fade of the cover below.
    if (_content)
        engine::DOSequence()
            .Append(engine::DOLocalMoveY(*_content, 150.f, 0.5f).SetEase(engine::Ease::OutSine))
            .Append(engine::DOLocalMoveY(*_content, -35.f, 0.25f).SetEase(engine::Ease::InSine))
            .Append(engine::DOLocalMoveY(*_content, 0.f, 0.25f).SetEase(engine::Ease::InOutSine));
    if (_phase1Cover) engine::DOFade(*_phase1Cover, 0.f, 1.f);
    _onComplete = std::move(onComplete);

    // Nothing to swipe: the partner phase has nothing to choose from and ends at once.
    if (_phase1RandomCardList.empty()) {
        engine::Log::Warning("MiniGame2Ui: no partner cards");
        // Runs the usual delays and ends in Phase1Complete, which then leaves the stored partner
        // untouched.
        Phase1End();
    }
}

void MiniGame2Ui::ShowPhase(int phase) {
    SetActive(_phase1.Get(), phase == 1);
    SetActive(_phase2.Get(), phase == 2);
    SetActive(_phase3.Get(), phase == 3);
}

MiniGame2CharacterCard* MiniGame2Ui::TopCard() const {
    if (!_scrollCharacters) return nullptr;
    // New cards go in as the first sibling, under the others, so the search for the top one runs
    // from the end; locked cards are flying out or shut off and are skipped.
    for (int i = _scrollCharacters->ChildCount() - 1; i >= 0; --i) {
        auto* card = _scrollCharacters->GetChild(i)->gameObject().GetComponent<MiniGame2CharacterCard>();
        if (card && !card->IsLocked()) return card;
    }
    return nullptr;
}

void MiniGame2Ui::AddNewACharacter() {
    const auto& list = _phase1RandomCardList;
    if (list.empty() || !_scrollCharacters || !engine::Resources::Exists(_characterPrefab)) return;
    if (_phase1RandomIndex >= list.size()) {
        _phase1RandomIndex = 0;  // the cards start over
    } else if (_phase1RandomIndex > 0 && list[_phase1RandomIndex - 1] == list[_phase1RandomIndex]) {
        while (_phase1RandomIndex < list.size() && list[_phase1RandomIndex] == list[_phase1RandomIndex - 1])
            ++_phase1RandomIndex;
        if (_phase1RandomIndex >= list.size()) _phase1RandomIndex = 0;  // never past the end
    }
    const data::CharacterMiniGameCard& record = *list[_phase1RandomIndex];
    engine::GameObject* go =
        engine::Instantiate(engine::Resources::Load(_characterPrefab), _scrollCharacters.Get());
    // Placed under the waiting card, which becomes the last sibling and shows its portrait once
    // the card above it is gone.
    go->transform().SetAsFirstSibling();
    if (auto* card = go->GetComponent<MiniGame2CharacterCard>())
        card->Init(
            record, [this] { OnDragStart(); }, [this](float p) { OnDrag(p); }, [this] { OnDragEnd(); },
            [this](bool liked) { OnSwipe(liked); },
            [this](const data::CharacterMiniGameCard& c, bool liked) { OnSwipeEnd(c, liked); });
    ++_phase1RandomIndex;
}

void MiniGame2Ui::OnDragStart() {
    // The plain buttons keep the endless pulse from Init, so during a drag a second pair takes
    // their place and OnDrag can set its scale freely.
    if (_likeButton) SetActive(&_likeButton->gameObject(), false);
    if (_dislikeButton) SetActive(&_dislikeButton->gameObject(), false);
    SetActive(_likeButtonScaleAble ? &_likeButtonScaleAble->gameObject() : nullptr, true);
    SetActive(_dislikeButtonScaleAble ? &_dislikeButtonScaleAble->gameObject() : nullptr, true);
}

void MiniGame2Ui::OnDragEnd() {
    if (_phase1Ended) return;  // the buttons stay hidden once the partners are chosen
    if (_likeButton) SetActive(&_likeButton->gameObject(), true);
    if (_dislikeButton) SetActive(&_dislikeButton->gameObject(), true);
    SetActive(_likeButtonScaleAble ? &_likeButtonScaleAble->gameObject() : nullptr, false);
    SetActive(_dislikeButtonScaleAble ? &_dislikeButtonScaleAble->gameObject() : nullptr, false);
}

void MiniGame2Ui::OnDrag(float p) {
    // Both are reset first, so a drag that crosses the middle shrinks the side it leaves.
    for (engine::Transform* t : {_likeButtonScaleAble.Get(), _dislikeButtonScaleAble.Get()})
        if (t) t->SetLocalScale({1.f, 1.f, 1.f});
    engine::Transform* grow = p > 0.f ? _likeButtonScaleAble.Get() : _dislikeButtonScaleAble.Get();
    // At p = 0.2 the icon grows to 1.2; from 0.5 up it stays at 1.5.
    float s = std::min(1.f + std::abs(p), 1.5f);
    if (grow) grow->SetLocalScale({s, s, 1.f});
}

void MiniGame2Ui::OnSwipe(bool liked) {
    PlaySound("CardSwipe");
    // Reached only by dragged cards, since a card sent by a button is locked before it could
    // report. The like button is hidden during the drag but still gives the heart its starting
    // point.
    if (liked && _heartsPanel && _likeButton) _heartsPanel->CreateHeart(_likeButton->transform().Position());
}

void MiniGame2Ui::OnClickLike() {
    if (_tinderLock || _phase1Ended) return;
    MiniGame2CharacterCard* top = TopCard();
    if (!top) return;
    PlaySound("CardSwipe");
    if (_heartsPanel && _likeButton) _heartsPanel->CreateHeart(_likeButton->transform().Position());
    top->OnClickLike();
    // Blocks both buttons until OnSwipeEnd has dealt the next card, so fast presses cannot send
    // two cards at once.
    _tinderLock = true;
}

void MiniGame2Ui::OnClickDisLike() {
    if (_tinderLock || _phase1Ended) return;
    MiniGame2CharacterCard* top = TopCard();
    if (!top) return;
    PlaySound("CardSwipe");
    top->OnClickDisLike();
    _tinderLock = true;
}

void MiniGame2Ui::OnSwipeEnd(const data::CharacterMiniGameCard& card, bool liked) {
    engine::Log::Info("On Swipe End");
    OnDragEnd();
    if (liked) {
        _selectedPartner.push_back(&card);
        ++_selectedCount;
        // Later deals leave this card out, while a passed card stays in the list and can come
        // round again.
        std::erase(_phase1RandomCardList, &card);
        if (_selectedCount >= LikesNeeded || _phase1RandomCardList.empty()) {
            // Child 0 is the waiting card, as the swiped one is destroyed only after this
            // callback; the lock keeps it from being dragged before phase 2 opens.
            if (_scrollCharacters && _scrollCharacters->ChildCount() > 0)
                if (auto* bottom =
                        _scrollCharacters->GetChild(0)->gameObject().GetComponent<MiniGame2CharacterCard>())
                    bottom->Lock();
            Phase1End();
            return;
        }
    }
    AddNewACharacter();
    _tinderLock = false;
}

void MiniGame2Ui::Phase1End() {
    if (_phase1Ended) return;
    _phase1Ended = true;
    for (engine::CanvasGroup* b : {_likeButton.Get(), _dislikeButton.Get()})
        if (b) SetActive(&b->gameObject(), false);
    for (engine::Transform* t : {_likeButtonScaleAble.Get(), _dislikeButtonScaleAble.Get()})
        if (t) SetActive(&t->gameObject(), false);
    // Confetti comes after 1 s and phase 2 after another 1.5 s, 2.5 s in all.
    After(1.f, [this] {
        SetActive(_phase1Confetti.Get(), true);
        PlaySound("WinConfetti");
        After(1.5f, [this] { Phase1Complete(); });
    });
}

CharacterModelBase* MiniGame2Ui::SpawnCharacter(engine::Transform* container) {
    if (!_story.character || !container) return nullptr;
    CharacterModelBase* model = SpawnCharacterModel(*_story.character, container, 200.f);
    if (!model) return nullptr;
    if (_story.skin) model->Wear(*_story.skin);
    model->DoAnimation("Wave");
    return model;
}

void MiniGame2Ui::HoldPresent(CharacterModelBase* model, engine::Transform*& holder) {
    // Stays null without a model; PutPresent and OnClickSelect accept that and place nothing.
    holder = nullptr;
    if (!model) return;
    holder = model->GetPart(kPresentPart);
    if (!holder) holder = &model->transform();  // no hand: the present sits at the root
}

void MiniGame2Ui::Phase1Complete() {
    Profile* profile = ServiceProfile::Get();
    if (profile && !_selectedPartner.empty()) {
        // Loaded again right before the change, so that saving alters PartnerCard and keeps the
        // other stored fields. With no liked card nothing is written.
        MiniGame state = MiniGame::Load(*profile);
        state.PartnerCard =
            _selectedPartner[size_t(engine::Random::Range(0, int(_selectedPartner.size())))]->Id();
        state.Save(*profile);
    }
    ShowPhase(2);
    _phase2Character = SpawnCharacter(_phase2CharacterContainer.Get());
    HoldPresent(_phase2Character, _phase2PresentContainer);
}

void MiniGame2Ui::OnClickSelect(const data::CharacterMiniGamePresent& present, MiniGame2Present& item) {
    // Taps in the 1 s after confirming are ignored, so the delayed step stores and shows the
    // present that was confirmed.
    if (_phase2Busy) return;
    _selectedPresent = &present;
    for (MiniGame2Present* p : _presents)
        p->DeSelect();
    if (_phase2Character) SpawnEffect(_selectEffectPrefab, &_phase2Character->transform(), 2.f);
    if (_phase2PresentContainer) {
        // The holder may be the model's own root, so only children named Present are removed and
        // the rest of the model stays.
        for (int i = _phase2PresentContainer->ChildCount() - 1; i >= 0; --i) {
            engine::GameObject& c = _phase2PresentContainer->GetChild(i)->gameObject();
            if (c.Name == "Present") {
                c.SetActive(false);
                engine::Destroy(&c);
            }
        }
        PutPresent(present, _phase2PresentContainer);
    }
    // Comes after the loop above, which deselects this item too.
    item.Select();
}

void MiniGame2Ui::Phase2Complete() {
    if (!_selectedPresent || _phase2Busy) return;
    _phase2Busy = true;
    SetActive(_scrollPresents ? &_scrollPresents->gameObject() : nullptr, false);
    if (_phase2Character) {
        _phase2Character->DoAnimation("InLove");
        engine::Transform* at =
            _phase2Character->Center() ? _phase2Character->Center() : &_phase2Character->transform();
        SpawnEffect(_confirmEffectPrefab, at, 2.f);
    }
    PlaySound("BuildAppear");
    After(1.f, [this] {
        if (Profile* profile = ServiceProfile::Get()) {
            MiniGame state = MiniGame::Load(*profile);
            state.Present = _selectedPresent->Id();
            state.Save(*profile);
        }
        ShowPhase(3);
        Clear(_phase2CharacterContainer.Get());
        // Both pointers led into the model just cleared, so they are dropped before anything can
        // use them.
        _phase2Character = nullptr;
        _phase2PresentContainer = nullptr;
        _phase3Character = SpawnCharacter(_phase3CharacterContainer.Get());
        HoldPresent(_phase3Character, _phase3PresentContainer);
        // The phase 3 figure is a newly spawned model, so the present has to be put in its hand
        // again.
        PutPresent(*_selectedPresent, _phase3PresentContainer);
        if (_story.vehicle && _phase3VehicleContainer && engine::Resources::Exists(_story.vehicle->Model())) {
            engine::GameObject* v = engine::Instantiate(engine::Resources::Load(_story.vehicle->Model()),
                                                        _phase3VehicleContainer.Get());
            v->transform().SetLocalScale({100.f, 100.f, 1.f});
        }
    });
}

void MiniGame2Ui::OnClickSelect(const data::CharacterMiniGameBackground& background,
                                MiniGame2Background& item) {
    if (_phase3Done) return;
    _selectedBackground = &background;
    for (MiniGame2Background* b : _backgrounds)
        b->DeSelect();
    if (_phase3Background) {
        // Unlike the hand in phase 2, this container is emptied whole, the old picture with it.
        Clear(_phase3Background.Get());
        // Init hid it; the first tap brings it up, and a missing picture still counts as a
        // selection.
        _phase3Background->gameObject().SetActive(true);
        if (engine::Resources::Exists(background.Picture()))
            engine::Instantiate(engine::Resources::Load(background.Picture()), _phase3Background.Get());
    }
    item.Select();
}

void MiniGame2Ui::Phase3Complete() {
    if (!_selectedBackground || _phase3Done) return;
    _phase3Done = true;
    if (Profile* profile = ServiceProfile::Get()) {
        MiniGame state = MiniGame::Load(*profile);
        state.Background = _selectedBackground->Id();
        // Stage and Background go out in one save, before the closing effects, so a stop during
        // those loses neither.
        state.Stage = 2;
        state.Save(*profile);
    }
    SetActive(_scrollBackgrounds ? &_scrollBackgrounds->gameObject() : nullptr, false);
    if (_phase3Character) _phase3Character->DoAnimation("InLove");
    SetActive(_phase3Confetti.Get(), true);
    PlaySound("WinConfetti");
    After(1.f, [this] {
        engine::CanvasGroup* group = _phase3ContinueCanvasGroupButton.Get();
        if (!group) return;
        group->gameObject().SetActive(true);
        // Set to 0 so that the 0.5 s fade starts from fully transparent.
        group->SetAlpha(0.f);
        engine::DOFade(*group, 1.f, 0.5f);
        engine::Transform& t = group->transform();
        // Goes to 3.2 and settles at 3 after 0.6 s; 3 is thus the button's resting scale.
        engine::DOSequence().Append(engine::DOScale(t, 3.2f, 0.3f)).Append(engine::DOScale(t, 3.f, 0.3f));
    });
}

void MiniGame2Ui::OnClickContinue() {
    if (_completed || !_phase3Done) return;  // once, and only after the place is stored
    // Set before the callback, so a second press during it does nothing.
    _completed = true;
    if (_onComplete) _onComplete();
}

}  // namespace game
