#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/FileStorage.h"
#include "game/core/MiniGame.h"
#include "game/core/ProfileRecords.h"

namespace game {

namespace data {
class Couples;
class Cupidon;
}  // namespace data

// Every key of the player's profile; the integer indexes the cache, the name is the file name.
enum class ProfileVariableType {
    None = 0,
    Kinds = 1,
    KidsInStage = 2,
    CurrentLevel = 3,
    StartLevel = 4,
    CurrentStage = 5,
    LevelLoop = 6,
    LevelCountV2 = 7,
    LevelNumber = 8,
    ControlReverse = 9,
    Buildings = 10,
    LastOpenStage = 11,
    LastSavedStage = 12,
    StageBuild = 13,
    StageShowed = 14,
    EnteredCity = 15,
    MiniGame = 16,
    MiniGamePhase = 17,
    RateUsShowed = 18,
    RateUsShowedSetNo = 19,
    Gold = 20,
    BowSkin = 21,
    BowSkins = 22,
    SeenBowSkins = 23,
    ArrowSkin = 24,
    ArrowSkins = 25,
    SeenArrowSkins = 26,
    CupidonSkins = 27,
    SeenCupidonSkins = 28,
    CupidonSkin = 29,
    BowSkinAdsCount = 30,
    ArrowSkinAdsCount = 31,
    SkinAdsCount = 32,
    NewOpenGroup = 33,
    GamePhase = 34,
    NewOpenGroupShowed = 35,
    SoundOn = 37,
    VibroOn = 38,
    BonusTickets = 39,
};

// The stored type and read default of each key; Profile::Get reads through it. Keys whose readers
// disagree on a default (StageShowed, LastOpenStage) are read with LoadDefault and the reader's own.
template <ProfileVariableType K>
struct ProfileKey;

#define GAME_PROFILE_KEY(Key, StoredType, ...)              \
    template <>                                             \
    struct ProfileKey<ProfileVariableType::Key> {           \
        using Type = StoredType;                            \
        static Type Default() { return Type{__VA_ARGS__}; } \
    }

using StringList = std::vector<std::string>;
using AdsCounts = std::map<std::string, int>;

// The player's persisted progress: one JSON file per key in <data folder>/Saves/, plus the operations
// on the collection of kids. Every Set writes its key's file at once.
class Profile : public FileStorage<ProfileVariableType> {
public:
    using ProfileVariableType = game::ProfileVariableType;

    // One collected kid; Id is the Id of the couple record that produced it.
    struct Kid {
        int Place = -1;  // the city building place the kid lives at; -1 = none
        std::string Id;
        bool Seen = false;
        // The kindergarten spot the kid stands on; -1 = none. A member of its own, so the city and the
        // kindergarten never move each other's kids; files from before it read as none.
        int KindergartenPlace = -1;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Place", &Kid::Place)
                .Field("Id", &Kid::Id)
                .Field("Seen", &Kid::Seen)
                .Field("KindergartenPlace", &Kid::KindergartenPlace);
        }
    };

    Profile();

    // The key's value with its stored type and the table default.
    template <ProfileVariableType K>
    const typename ProfileKey<K>::Type& Get() {
        return LoadDefault(K, ProfileKey<K>::Default());
    }

    // Flushes unsaved values after every completed scene load of the scene manager.
    void Init();
    void LoadScene(const std::string& scene);

    // The player's gold, and a change of it that stays within 0 and kMaxGold whatever is added.
    static constexpr int kMaxGold = 999'999'999;
    int GetGold();
    void AddGold(int amount);

    const std::vector<Kid>& GetKids();
    // Adds the kid unless owned; rewrites Kinds either way.
    void SaveKid(const std::string& n);
    std::optional<Kid> GetKid(const std::string& kidId);
    bool HasKid(const std::string& coupleName);

    // The kids made in the current level's stage; entering another stage forgets the old list.
    std::vector<Kid> GetKidsInStage();
    void SaveKidInCurrentStage(const std::string& n);
    bool HasKidInCurrentStage(const std::string& coupleName);
    // The same for the stage numbered stageNumber.
    std::vector<Kid> GetKidsInStage(int stageNumber);
    void SaveKidInCurrentStage(const std::string& n, int stageNumber);
    bool HasKidInCurrentStage(const std::string& coupleName, int stageNumber);

    // Developer panel grants.
    void OpenAllBowSkins(const data::Cupidon& cupidon);
    void OpenAllArrowSkins(const data::Cupidon& cupidon);
    void OpenAllSkins(const data::Cupidon& cupidon);
    void GetAllChildren(const data::Couples& couples);

protected:
    void Sanitize(int index, std::any& value) override;

private:
    int CurrentStageNumber();
    void OpenAll(ProfileVariableType key, const std::vector<std::string>& ids);

    engine::Subscription _sceneLoaded;
};

using KidList = std::vector<Profile::Kid>;
GAME_PROFILE_KEY(Kinds, KidList);
GAME_PROFILE_KEY(KidsInStage, KidList);
GAME_PROFILE_KEY(CurrentLevel, DtoLevelState);
GAME_PROFILE_KEY(StartLevel, std::string);
GAME_PROFILE_KEY(CurrentStage, int, 0);
GAME_PROFILE_KEY(LevelLoop, int, 1);
GAME_PROFILE_KEY(LevelCountV2, int, 1);
GAME_PROFILE_KEY(LevelNumber, int, 1);
GAME_PROFILE_KEY(ControlReverse, bool, true);
GAME_PROFILE_KEY(Buildings, StringList);
GAME_PROFILE_KEY(LastOpenStage, int, 0);
GAME_PROFILE_KEY(LastSavedStage, int, -999);
GAME_PROFILE_KEY(StageShowed, int, -1);
GAME_PROFILE_KEY(EnteredCity, bool, false);
GAME_PROFILE_KEY(MiniGame, game::MiniGame);
GAME_PROFILE_KEY(RateUsShowed, bool, false);
GAME_PROFILE_KEY(RateUsShowedSetNo, bool, false);
GAME_PROFILE_KEY(Gold, int, 0);
GAME_PROFILE_KEY(BowSkin, std::string);
GAME_PROFILE_KEY(BowSkins, StringList);
GAME_PROFILE_KEY(SeenBowSkins, StringList);
GAME_PROFILE_KEY(ArrowSkin, std::string);
GAME_PROFILE_KEY(ArrowSkins, StringList);
GAME_PROFILE_KEY(SeenArrowSkins, StringList);
GAME_PROFILE_KEY(CupidonSkins, StringList);
GAME_PROFILE_KEY(SeenCupidonSkins, StringList);
GAME_PROFILE_KEY(CupidonSkin, std::string);
GAME_PROFILE_KEY(BowSkinAdsCount, AdsCounts);
GAME_PROFILE_KEY(ArrowSkinAdsCount, AdsCounts);
GAME_PROFILE_KEY(SkinAdsCount, AdsCounts);
GAME_PROFILE_KEY(NewOpenGroup, int, -1);
GAME_PROFILE_KEY(GamePhase, game::GamePhase);
GAME_PROFILE_KEY(NewOpenGroupShowed, bool, false);
GAME_PROFILE_KEY(SoundOn, bool, true);
GAME_PROFILE_KEY(VibroOn, bool, true);
GAME_PROFILE_KEY(BonusTickets, int, 0);

#undef GAME_PROFILE_KEY

}  // namespace game
