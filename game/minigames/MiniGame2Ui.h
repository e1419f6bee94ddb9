/*
 * Declares the component behind a game in three phases: cards are swiped first, and a present and
 * a place are chosen afterwards. Taps and drags enter through the public handlers, and the private
 * members carry the results from one phase to the next: the partner cards, the chosen present, the
 * chosen background and the story. The members up to the effect prefabs are bound by name through
 * Reflect, while everything from the story onward is runtime state that binding leaves alone.
 * Cards, presents and backgrounds are held as plain pointers, so the lists free nothing when they
 * are destroyed.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/minigames/MiniGameStory.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class CharacterModelBase;
class ClickTweenerPlayUi;
class MiniGame2Background;
class MiniGame2CharacterCard;
class MiniGame2HeartPanel;
class MiniGame2Present;
namespace data {
class CharacterMiniGameBackground;
class CharacterMiniGameCard;
class CharacterMiniGamePresent;
}  // namespace data

// Game 2 of the dating story: swipe through partner cards until three are liked (or none are left), then
// pick a present for the character's hand and the place of the date. The choices go into the stored story
// and its Stage becomes 2 before the continue button appears.
class MiniGame2Ui : public engine::Component {
public:
    ENGINE_COMPONENT(MiniGame2Ui)

    static constexpr int LikesNeeded = 3;

    // The callback is taken by value, so a caller can move it in and need not keep its own copy
    // alive.
    void Init(std::function<void()> onComplete);
    void OnClickLike();
    void OnClickDisLike();
    void OnDragStart();
    void OnDrag(float percent);
    void OnDragEnd();
    void OnSwipe(bool liked);
    void OnSwipeEnd(const data::CharacterMiniGameCard& card, bool liked);
    void AddNewACharacter();
    // The record type picks the overload: a present record comes with a present item, a background
    // record with a background item. Passing the wrong pair does not compile.
    void OnClickSelect(const data::CharacterMiniGamePresent& present, MiniGame2Present& item);
    void OnClickSelect(const data::CharacterMiniGameBackground& background, MiniGame2Background& item);
    void Phase1Complete();
    void Phase2Complete();
    void Phase3Complete();
    void OnClickContinue();

    // The top of the stack (the last child), or null.
    MiniGame2CharacterCard* TopCard() const;
    int SelectedCount() const { return _selectedCount; }
    // Hands out the live list, not a copy. A caller that holds on to the reference sees later
    // changes, and its iterators do not survive an insertion or removal.
    const std::vector<const data::CharacterMiniGameCard*>& RemainingCards() const {
        return _phase1RandomCardList;
    }

    template <class B>
    static void Reflect(B& b) {
        // Each string is the key under which the member is bound. Renaming a member in C++ leaves
        // its key as it was, so data that uses the key keeps working only while the string stays
        // the same. A new serialized field needs a line here as well as a declaration.
        b.Field("_characterPrefab", &MiniGame2Ui::_characterPrefab)
            .Field("_scrollCharacters", &MiniGame2Ui::_scrollCharacters)
            .Field("_likeButton", &MiniGame2Ui::_likeButton)
            .Field("_dislikeButton", &MiniGame2Ui::_dislikeButton)
            .Field("_likeButtonScaleAble", &MiniGame2Ui::_likeButtonScaleAble)
            .Field("_dislikeButtonScaleAble", &MiniGame2Ui::_dislikeButtonScaleAble)
            .Field("_likeClick", &MiniGame2Ui::_likeClick)
            .Field("_dislikeClick", &MiniGame2Ui::_dislikeClick)
            .Field("_heartsPanel", &MiniGame2Ui::_heartsPanel)
            .Field("_content", &MiniGame2Ui::_content)
            .Field("_phase1Cover", &MiniGame2Ui::_phase1Cover)
            .Field("_phase1Confetti", &MiniGame2Ui::_phase1Confetti)
            .Field("_presentPrefab", &MiniGame2Ui::_presentPrefab)
            .Field("_backgroundPrefab", &MiniGame2Ui::_backgroundPrefab)
            .Field("_scrollPresents", &MiniGame2Ui::_scrollPresents)
            .Field("_scrollBackgrounds", &MiniGame2Ui::_scrollBackgrounds)
            .Field("_phase1", &MiniGame2Ui::_phase1)
            .Field("_phase2", &MiniGame2Ui::_phase2)
            .Field("_phase3", &MiniGame2Ui::_phase3)
            .Field("_phase2CharacterContainer", &MiniGame2Ui::_phase2CharacterContainer)
            .Field("_phase3CharacterContainer", &MiniGame2Ui::_phase3CharacterContainer)
            .Field("_phase3VehicleContainer", &MiniGame2Ui::_phase3VehicleContainer)
            .Field("_phase3Background", &MiniGame2Ui::_phase3Background)
            .Field("_phase3Confetti", &MiniGame2Ui::_phase3Confetti)
            .Field("_phase3ContinueCanvasGroupButton", &MiniGame2Ui::_phase3ContinueCanvasGroupButton)
            .Field("_continueButton", &MiniGame2Ui::_continueButton)
            .Field("_selectEffectPrefab", &MiniGame2Ui::_selectEffectPrefab)
            .Field("_confirmEffectPrefab", &MiniGame2Ui::_confirmEffectPrefab);
    }

private:
    void Awake() override;
    void Phase1End();
    void ShowPhase(int phase);
    CharacterModelBase* SpawnCharacter(engine::Transform* container);
    // The holder is a reference to a pointer, so the call can replace the pointer the caller
    // passes in, such as a present container kept in a member.
    void HoldPresent(CharacterModelBase* model, engine::Transform*& holder);
    void After(float seconds, std::function<void()> call);

    // Prefabs are kept as strings, while objects of the scene are kept as Refs.
    std::string _characterPrefab;
    engine::Ref<engine::Transform> _scrollCharacters;
    engine::Ref<engine::CanvasGroup> _likeButton, _dislikeButton;
    engine::Ref<engine::Transform> _likeButtonScaleAble, _dislikeButtonScaleAble;
    engine::Ref<ClickTweenerPlayUi> _likeClick, _dislikeClick;
    engine::Ref<MiniGame2HeartPanel> _heartsPanel;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::CanvasGroup> _phase1Cover;
    engine::Ref<engine::GameObject> _phase1Confetti;
    std::string _presentPrefab, _backgroundPrefab;
    engine::Ref<engine::Transform> _scrollPresents, _scrollBackgrounds;
    engine::Ref<engine::GameObject> _phase1, _phase2, _phase3;
    engine::Ref<engine::Transform> _phase2CharacterContainer, _phase3CharacterContainer,
        _phase3VehicleContainer;
    engine::Ref<engine::Transform> _phase3Background;
    engine::Ref<engine::GameObject> _phase3Confetti;
    engine::Ref<engine::CanvasGroup> _phase3ContinueCanvasGroupButton;
    engine::Ref<ClickTweenerPlayUi> _continueButton;
    std::string _selectEffectPrefab, _confirmEffectPrefab;

    MiniGameStory _story;
    // Pointers to const records: the list can be reordered or shortened without changing the
    // records themselves. The index below counts within this list, so both have to be changed
    // together.
    std::vector<const data::CharacterMiniGameCard*> _phase1RandomCardList;
    size_t _phase1RandomIndex = 0;
    std::vector<const data::CharacterMiniGameCard*> _selectedPartner;
    int _selectedCount = 0;
    bool _tinderLock = false;
    // These flags start out false for each new component, and they are separate because more than
    // one can be set at the same time.
    bool _phase1Ended = false, _phase2Busy = false, _phase3Done = false, _completed = false;

    // Null until a model is assigned, as are the containers below, so code that may run earlier
    // has to test them first.
    CharacterModelBase* _phase2Character = nullptr;
    CharacterModelBase* _phase3Character = nullptr;
    engine::Transform* _phase2PresentContainer = nullptr;
    engine::Transform* _phase3PresentContainer = nullptr;
    // Null stands for no choice yet, for the present as well as for the background.
    const data::CharacterMiniGamePresent* _selectedPresent = nullptr;
    const data::CharacterMiniGameBackground* _selectedBackground = nullptr;
    std::vector<MiniGame2Present*> _presents;
    std::vector<MiniGame2Background*> _backgrounds;
    std::function<void()> _onComplete;
    // Kept as members so that the subscriptions last as long as the component and do not end with
    // the function that makes them.
    engine::Subscription _like, _dislike, _continue;
};

}  // namespace game
