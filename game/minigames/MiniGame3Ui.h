/*
 * Holds the state and entry points of the date game, which steps through the values of Phase while
 * a count of right answers and a question index record the progress. Scene objects arrive as Ref
 * members and prefabs as strings, both bound by name in Reflect. The looked-up records, the models
 * and the counters are not reflected, so they start from the defaults written here. The completion
 * call given to Init has a member of its own, so it can outlast that call.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/core/data/MiniGame.h"
#include "game/minigames/MiniGameStory.h"

namespace engine {
// Forward declarations are enough here because the members hold these types only through Ref. Code
// that calls into them has to include their own headers.
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class CharacterModelBase;
class ClickTweenerPlayUi;
class MiniGame3Action;
class MiniGame3Question;

// Game 3, the date: the character rides in with its present, meets the partner before the chosen place and
// answers the partner's questions. Three right answers open the choice to propose (a wedding, and the
// couple's kid joins the player's kids) or to run; running, or running out of questions, ends in a lonely
// walk into the distance. The scene controller then ends the story.
class MiniGame3Ui : public engine::Component {
public:
    ENGINE_COMPONENT(MiniGame3Ui)

    static constexpr int RightNeeded = 3;
    using Question = data::CharacterMiniGameQuestion::Question;
    using Answer = data::CharacterMiniGameQuestion::QuestionAnswer;
    // None is the value before any phase has begun. Marriage and ForeverAlone are the two endings,
    // and one play reaches at most one of them by choice: marrying or running.
    enum class Phase { None, Entrance, Questions, Action, Marriage, ForeverAlone };

    void Init(std::function<void()> onComplete);
    // Takes the delay as a flag because the first set of answers and the later ones need not wait
    // equally long.
    void CreateNextQuestions(bool noDelay);
    // Receives both the tapped item and the answer it stands for, so the result can be shown on
    // the item and counted from the record data.
    void OnClickSelect(MiniGame3Question& item, const Answer& answer);
    void ActionPhase();
    void Marry();
    void Run();
    void MarriagePhase();
    void ForeverPhase();
    void FadeIn(engine::Color c, float seconds);
    void FadeOut(engine::Color c, float seconds);
    void CreateHeart();
    void LateEnd(float seconds);
    void Complete();

    Phase CurrentPhase() const { return _phase; }
    int RightCount() const { return _rightCount; }
    // Returns a reference to the member, so it follows later changes to the list and must not be
    // kept longer than this component.
    const std::vector<Question>& Questions() const { return _questions; }
    int QuestionIndex() const { return _questionIndex; }
    // Builds a new vector on each call, but its pointers refer to live scene items. Use them at
    // once instead of storing them across questions.
    std::vector<MiniGame3Question*> AnswerItems() const;

    template <class B>
    static void Reflect(B& b) {
        // Each string is the name under which a field is bound, so it has to change together with
        // the content that uses it. A new scene reference needs both a member and an entry here,
        // or it keeps its default, an empty Ref or string.
        b.Field("_characterContainer", &MiniGame3Ui::_characterContainer)
            .Field("_partnerContainer", &MiniGame3Ui::_partnerContainer)
            .Field("_vehicleContainer", &MiniGame3Ui::_vehicleContainer)
            .Field("_backgroundPicture", &MiniGame3Ui::_backgroundPicture)
            .Field("_childContainer", &MiniGame3Ui::_childContainer)
            .Field("_marriageCrown", &MiniGame3Ui::_marriageCrown)
            .Field("_fade", &MiniGame3Ui::_fade)
            .Field("_partnerMovePlace", &MiniGame3Ui::_partnerMovePlace)
            .Field("_characterMovePlace", &MiniGame3Ui::_characterMovePlace)
            .Field("_characterVehMovePlace", &MiniGame3Ui::_characterVehMovePlace)
            .Field("_questionPhase", &MiniGame3Ui::_questionPhase)
            .Field("_chooseQuestionPrefab", &MiniGame3Ui::_chooseQuestionPrefab)
            .Field("_scrollChooseQuestions", &MiniGame3Ui::_scrollChooseQuestions)
            .Field("_cloudWindow", &MiniGame3Ui::_cloudWindow)
            .Field("_cloudText", &MiniGame3Ui::_cloudText)
            .Field("_cloudPrePicture", &MiniGame3Ui::_cloudPrePicture)
            .Field("_cloudAfterPicture", &MiniGame3Ui::_cloudAfterPicture)
            .Field("_fillBar", &MiniGame3Ui::_fillBar)
            .Field("_heart", &MiniGame3Ui::_heart)
            .Field("_likes", &MiniGame3Ui::_likes)
            .Field("_dislikes", &MiniGame3Ui::_dislikes)
            .Field("_flyHeartPrefab", &MiniGame3Ui::_flyHeartPrefab)
            .Field("_flyHeartReachPrefab", &MiniGame3Ui::_flyHeartReachPrefab)
            .Field("_loveReachPrefab", &MiniGame3Ui::_loveReachPrefab)
            .Field("_actionPhase", &MiniGame3Ui::_actionPhase)
            .Field("_scrollChooseActions", &MiniGame3Ui::_scrollChooseActions)
            .Field("_marryButton", &MiniGame3Ui::_marryButton)
            .Field("_runButton", &MiniGame3Ui::_runButton)
            .Field("_marriagePhase", &MiniGame3Ui::_marriagePhase)
            .Field("_foreverAlonePhase", &MiniGame3Ui::_foreverAlonePhase)
            .Field("_foreverAlonePointerFrom", &MiniGame3Ui::_foreverAlonePointerFrom)
            .Field("_foreverAlonePointerTo", &MiniGame3Ui::_foreverAlonePointerTo)
            .Field("_foreverAlonePhaseText1", &MiniGame3Ui::_foreverAlonePhaseText1)
            .Field("_foreverAlonePhaseText2", &MiniGame3Ui::_foreverAlonePhaseText2);
    }

private:
    void Awake() override;
    void ShowOnly(engine::GameObject* phase);
    // Takes the callback by value, so a lambda passed here has to capture what it needs and must
    // not refer to locals of the caller.
    void After(float seconds, std::function<void()> call);
    void PartnerLeaves();
    void LookAround(bool right);
    // Static because it works only on the holder it is given and needs no state of the game.
    static void SetPicture(engine::Transform* holder, const std::string& picture);

    // Any of these can be left unset by the content, so test a Ref before using it, as the other
    // components here do.
    engine::Ref<engine::Transform> _characterContainer, _partnerContainer, _vehicleContainer;
    engine::Ref<engine::Transform> _backgroundPicture, _childContainer, _marriageCrown;
    engine::Ref<engine::Image> _fade;
    engine::Ref<engine::Transform> _partnerMovePlace, _characterMovePlace, _characterVehMovePlace;
    engine::Ref<engine::GameObject> _questionPhase;
    std::string _chooseQuestionPrefab;
    engine::Ref<engine::Transform> _scrollChooseQuestions, _cloudWindow;
    engine::Ref<engine::Text> _cloudText;
    engine::Ref<engine::Transform> _cloudPrePicture, _cloudAfterPicture;
    engine::Ref<engine::Image> _fillBar;
    engine::Ref<engine::Transform> _heart;
    std::vector<std::string> _likes, _dislikes;  // particle effects, one played at random per answer
    std::string _flyHeartPrefab, _flyHeartReachPrefab, _loveReachPrefab;
    engine::Ref<engine::GameObject> _actionPhase;
    engine::Ref<engine::Transform> _scrollChooseActions;
    engine::Ref<ClickTweenerPlayUi> _marryButton, _runButton;
    engine::Ref<engine::GameObject> _marriagePhase, _foreverAlonePhase;
    engine::Ref<engine::Transform> _foreverAlonePointerFrom, _foreverAlonePointerTo;
    engine::Ref<engine::CanvasGroup> _foreverAlonePhaseText1, _foreverAlonePhaseText2;

    // Held by value, but its fields are pointers to records owned by the game data. HasDate tells
    // whether the whole set needed for this game was found.
    MiniGameStory _story;
    const data::Character* _partnerCharacter = nullptr;
    // These four are plain pointers, null until assigned. Nothing in their type clears them when
    // the scene object behind them is destroyed, so whoever removes a model has to reset its
    // pointer too.
    CharacterModelBase* _characterModel = nullptr;
    CharacterModelBase* _partnerModel = nullptr;
    engine::GameObject* _vehicleModel = nullptr;
    engine::GameObject* _presentModel = nullptr;
    // The list holds its own Question values, so its order or length can change without touching
    // the data records.
    std::vector<Question> _questions;
    // Minus one means that no question has been reached. Stepping forward once gives 0, the first
    // valid index into _questions, so test the range before indexing.
    int _questionIndex = -1;
    // Compared with RightNeeded: a count of 2 is still short of the goal, and the next right
    // answer makes it 3.
    int _rightCount = 0;
    Phase _phase = Phase::None;
    bool _acted = false;
    std::function<void()> _onComplete;
    engine::Tween _lateEnd;
    // Declared last, so these are destroyed first, before the callback and the state that a click
    // handler could reach.
    engine::Subscription _marry, _run;
};

}  // namespace game
