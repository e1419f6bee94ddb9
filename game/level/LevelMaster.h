#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace game {

namespace data {
class Couple;
}
// Forward declarations are enough here because these types appear only behind pointers, references
// and Ref; code that uses their members has to include their own headers.
class Character;
class CheckingCharactersJamming;
class Cupidon;
class ILoveSubject;
class Vibration;
struct Level;

// The controller of one puzzle level: it gathers the characters and the archer, counts the couples made,
// decides after every relevant happening whether the level is won or lost, plays the celebrations and
// records the kids.
class LevelMaster : public engine::Component {
public:
    ENGINE_COMPONENT(LevelMaster)

    struct LevelSettings {
        bool UseCustom = false;
        engine::Vector2 Gravity{0.f, -9.8f};
        // Gives the member initialisers above: UseCustom false and gravity (0, -9.8).
        static LevelSettings Default() { return {}; }

        // The string is the name handed to the builder and is separate from the member, so
        // renaming a member alone leaves its reflected name unchanged.
        template <class B>
        static void Reflect(B& b) {
            b.Field("UseCustom", &LevelSettings::UseCustom).Field("Gravity", &LevelSettings::Gravity);
        }
    };

    enum class ResultType { Win = 0, Loose = 1, Restart = 2, Leave = 3, Skip = 4 };

    bool ShowBubbles = false;
    bool ShowWaterHelmets = false;
    bool ShowSpaceHelmets = false;

    engine::Event<> OnStartGameLoadEvent;
    engine::Event<> OnStartGameEvent;
    engine::Event<> OnAwakeGameEvent;
    engine::Event<> OnFailedEvent;
    engine::Event<> OnShowAdsEvent;
    // The couples arrive by reference and as plain pointers, so a listener that needs the list
    // after the call has to copy the vector.
    engine::Event<bool, const std::vector<const data::Couple*>&, bool> OnGameCompleteEvent;
    engine::Event<engine::GameObject*, bool> OnCreateKidEvent;
    engine::Event<Character*, Character*, engine::Vector3> OnMakeCoupleEvent;

    // The controller of the running level; null once the application is quitting.
    static LevelMaster* Instance();

    // The characters taking part, the ones waiting inside lucky boxes included; destroyed ones leave the
    // list.
    const std::vector<engine::Ref<Character>>& Characters() const { return _characters; }
    Cupidon* GetCupidon() const;
    int RequireCouple() const { return requireCouples; }
    int CurrentCouple = 0;
    // LevelReplay::RunUntilEnd tests this before each frame and stops stepping once it is true.
    bool IsEnd = false;
    bool IsLastNoKids = false;
    // Starts as Win, so it says nothing until IsEnd is true; LevelReplay::Won tests both for that
    // reason.
    ResultType Result = ResultType::Win;
    // Null until a level has been assigned, so callers must test it.
    const Level* GetLevel() const { return _level; }
    int FireCount() const { return _fireCount; }

    bool MakeCouple(ILoveSubject* a, ILoveSubject* b);
    void Check();
    void Complete(ResultType res, bool instant);
    void Next();
    void Skip();
    void Restart();
    void SetDelayStart(float seconds) { _startDelay += seconds; }
    // Something a shot set off is still playing out (a love bomb's burst): the level is not lost for want of
    // arrows until every hold is released. Release checks the level again.
    void Hold() { ++_holds; }
    bool Held() const { return _holds > 0; }
    void Release();
    // A card over the level (a teaching card) holds the start of play until it is released.
    void HoldStart() { ++_startHolds; }
    void ReleaseStart() {
        if (_startHolds > 0) --_startHolds;
    }
    // Whether the player has shot yet: before the first shot nothing decides the level against the player.
    bool HasShot() const { return _hasShot; }
    void AddLovers(Character& c);
    void AddLonely(Character& c);
    void StartEvents();
    void EndEvents(ResultType t);

    // Only the fields named here are reachable through reflection. Running state such as
    // _characters, _fireCount and _startDelay is left out and begins from its initialisers; a new
    // configurable field needs its own entry.
    template <class B>
    static void Reflect(B& b) {
        b.Field("ShowBubbles", &LevelMaster::ShowBubbles)
            .Field("ShowWaterHelmets", &LevelMaster::ShowWaterHelmets)
            .Field("ShowSpaceHelmets", &LevelMaster::ShowSpaceHelmets)
            .Field("_settings", &LevelMaster::_settings)
            .Field("requireCouples", &LevelMaster::requireCouples)
            .Field("_noKidsSound", &LevelMaster::_noKidsSound)
            .Field("_confettiPrefab", &LevelMaster::_confettiPrefab)
            .Field("_loveEffect", &LevelMaster::_loveEffect)
            .Field("_loveEffectNoKids", &LevelMaster::_loveEffectNoKids)
            .Field("_autoNext", &LevelMaster::_autoNext);
    }

private:
    // Private overrides: the engine reaches them through the virtual functions of Component, while
    // code holding a LevelMaster cannot call them directly.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void SubscribeBow();
    void SubscribeCharacters();
    void ShowLevelStartAds();
    void OnFie();
    void OnDestroyCharacter(Character* character);
    engine::Routine StartGameRoutine();
    engine::Routine HeartRoutine(engine::Vector3 centre, float time);
    // Takes the path by value so that the routine has its own string; a reference could dangle if
    // the caller's string went away before the routine finished.
    engine::Routine KidRoutine(std::string kidPath, engine::Vector3 place, bool has, float time);
    engine::Routine VibrationRoutine(float tick, float total);
    engine::Routine WinRoutine(bool instant);
    // The big heart shown over a new couple, with its buzz.
    engine::GameObject* ShowLoveEffect(engine::Vector3 place);
    void Vibrate(int milliseconds);
    void PlaySound(const std::string& name);

    std::vector<const data::Couple*> _createdChildrenPrefabs;
    LevelSettings _settings;
    int requireCouples = 1;
    std::vector<std::string> _noKidsSound;
    std::shared_ptr<const engine::Template> _confettiPrefab;
    std::shared_ptr<const engine::Template> _loveEffect;
    std::shared_ptr<const engine::Template> _loveEffectNoKids;
    bool _autoNext = false;
    std::vector<engine::Ref<Character>> _characters;
    engine::Ref<Cupidon> _cupidon;
    // Lovers it reports as stuck no longer count as waiting to meet.
    engine::Ref<CheckingCharactersJamming> _jamming;
    const Level* _level = nullptr;
    engine::Ref<Vibration> _vibro;
    std::int64_t _startLevelTime = 0;
    std::string _scene;
    int _fireCount = 0;
    int _holds = 0;
    int _startHolds = 0;
    bool _hasShot = false;
    // The running sum of all SetDelayStart calls, in seconds.
    float _startDelay = 0.f;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
