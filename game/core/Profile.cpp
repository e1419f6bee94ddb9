/*
 * Keeps the player's progress under typed keys: reads go through Get or LoadDefault, changes
 * through Set, and Sanitize clamps numbers to the game's ranges. Collected kids live in two lists,
 * Kinds for the whole game and KidsInStage for a single stage, the latter valid only for the
 * number stored under CurrentStage. That stage comes from the scene manager when it knows the
 * current level, else from the stored number. Init has to run for the flush after scene loads to
 * happen.
 */
#include "game/core/Profile.h"

#include <algorithm>

#include "engine/storage/DataFolder.h"
#include "game/core/BonusTickets.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Couples.h"
#include "game/core/data/Cupidon.h"

namespace game {

namespace {

using Key = ProfileVariableType;
using Kids = std::vector<Profile::Kid>;

// File names by key value; 36 is unused.
std::vector<std::string> KeyNames() {
    // A name's position is its ProfileVariableType value: Gold sits at position 20. Append new
    // names at the end; one inserted earlier would point every later key at another key's file.
    return {"None",
            "Kinds",
            "KidsInStage",
            "CurrentLevel",
            "StartLevel",
            "CurrentStage",
            "LevelLoop",
            "LevelCountV2",
            "LevelNumber",
            "ControlReverse",
            "Buildings",
            "LastOpenStage",
            "LastSavedStage",
            "StageBuild",
            "StageShowed",
            "EnteredCity",
            "MiniGame",
            "MiniGamePhase",
            "RateUsShowed",
            "RateUsShowedSetNo",
            "Gold",
            "BowSkin",
            "BowSkins",
            "SeenBowSkins",
            "ArrowSkin",
            "ArrowSkins",
            "SeenArrowSkins",
            "CupidonSkins",
            "SeenCupidonSkins",
            "CupidonSkin",
            "BowSkinAdsCount",
            "ArrowSkinAdsCount",
            "SkinAdsCount",
            "NewOpenGroup",
            "GamePhase",
            "NewOpenGroupShowed",
            "",
            "SoundOn",
            "VibroOn",
            "BonusTickets"};
}

bool Holds(const Kids& kids, const std::string& id) {
    return std::any_of(kids.begin(), kids.end(), [&id](const Profile::Kid& k) { return k.Id == id; });
}

template <class S>
std::vector<std::string> Ids(const std::vector<S>& skins) {
    std::vector<std::string> ids;
    for (const auto& s : skins)
        ids.push_back(s.Id());
    return ids;
}

}  // namespace

Profile::Profile() : FileStorage(engine::DataFolder() + "/Saves/", KeyNames()) {}

void Profile::Init() {
    if (SceneManager* manager = SceneManager::Instance())
        _sceneLoaded = manager->OnLoadSceneEvent.Subscribe([this](const std::string& s) { LoadScene(s); });
}

void Profile::LoadScene(const std::string&) {
    Save();
}

const Kids& Profile::GetKids() {
    return Get<Key::Kinds>();
}

namespace {

// The game's range of each stored number: gold, stages, groups and level counts.
struct Range {
    ProfileVariableType key;
    int low, high;
};
constexpr int kMaxStage = 9'999;
constexpr int kMaxLevel = 1'000'000;
// An int key without a row here is not clamped. A range has to admit its key's default, as the low
// end of LastSavedStage does, or the clamp would change what the default means.
constexpr Range kRanges[] = {
    {ProfileVariableType::Gold, 0, Profile::kMaxGold},
    {ProfileVariableType::CurrentStage, 0, kMaxStage},
    {ProfileVariableType::LastOpenStage, 0, kMaxStage},
    {ProfileVariableType::LastSavedStage, -999, kMaxStage},  // -999: no stage saved yet
    {ProfileVariableType::StageShowed, -1, kMaxStage},
    {ProfileVariableType::NewOpenGroup, -1, kMaxStage},
    {ProfileVariableType::LevelLoop, 1, kMaxLevel},
    {ProfileVariableType::LevelCountV2, 1, kMaxLevel},
    {ProfileVariableType::LevelNumber, 0, kMaxLevel},
    {ProfileVariableType::BonusTickets, 0, BonusTickets::Max},
};

}  // namespace

// The pointer form of any_cast gives null for another type, so the chain branches on what the
// value holds. Records get their number field clamped, plain ints the range of their key: a Gold
// of -5 becomes 0, a LevelLoop of 0 becomes 1. Other types pass unchanged.
void Profile::Sanitize(int index, std::any& value) {
    auto key = ProfileVariableType(index);
    if (auto* level = std::any_cast<DtoLevelState>(&value)) {
        level->LevelNumber = std::clamp(level->LevelNumber, 0, kMaxLevel);
    } else if (auto* state = std::any_cast<game::MiniGame>(&value)) {
        state->Stage = std::clamp(state->Stage, 0, kMaxStage);
    } else if (auto* number = std::any_cast<int>(&value)) {
        for (const Range& r : kRanges)
            if (r.key == key) *number = std::clamp(*number, r.low, r.high);
    }
}

int Profile::GetGold() {
    return Get<Key::Gold>();
}

// Adds in 64 bits because the sum can pass the int limit before the clamp: 999,999,999 plus
// 2,000,000,000 is stored as 999,999,999. Taking 50 from 30 stores 0 without any report, so a
// caller that spends has to check the balance first.
void Profile::AddGold(int amount) {
    long long sum = (long long)GetGold() + amount;
    Set(Key::Gold, int(std::clamp(sum, 0ll, (long long)kMaxGold)));
}

void Profile::SaveKid(const std::string& n) {
    Kids kids = GetKids();
    if (!Holds(kids, n)) kids.push_back({-1, n, false});
    Set(Key::Kinds, kids);
}

std::optional<Profile::Kid> Profile::GetKid(const std::string& kidId) {
    for (const Kid& k : GetKids())
        if (k.Id == kidId) return k;
    return std::nullopt;
}

bool Profile::HasKid(const std::string& coupleName) {
    return Holds(GetKids(), coupleName);
}

int Profile::CurrentStageNumber() {
    SceneManager* manager = SceneManager::Instance();
    const Stage* stage = manager ? manager->GetStageBySceneName() : nullptr;
    // Outside the catalogue the stored stage stands, so its kids are not forgotten.
    return stage ? stage->Number : Get<Key::CurrentStage>();
}

Kids Profile::GetKidsInStage() {
    return GetKidsInStage(CurrentStageNumber());
}

void Profile::SaveKidInCurrentStage(const std::string& n) {
    SaveKidInCurrentStage(n, CurrentStageNumber());
}

bool Profile::HasKidInCurrentStage(const std::string& coupleName) {
    return HasKidInCurrentStage(coupleName, CurrentStageNumber());
}

// A read that can write: a stage number other than the stored one replaces it and destroys the old
// list. With 2 stored, asking for 3 drops the kids of stage 2, and asking for 2 again then finds
// nothing. HasKidInCurrentStage has the same effect.
Kids Profile::GetKidsInStage(int stageNumber) {
    if (stageNumber == Get<Key::CurrentStage>()) return Get<Key::KidsInStage>();
    Set(Key::CurrentStage, stageNumber);
    Destroy(Key::KidsInStage);
    return {};
}

void Profile::SaveKidInCurrentStage(const std::string& n, int stageNumber) {
    // Reading first switches the stage when needed, so the new kid never joins another stage's
    // list.
    Kids kids = GetKidsInStage(stageNumber);
    if (Holds(kids, n)) return;
    kids.push_back({-1, n, false});
    Set(Key::KidsInStage, kids);
}

bool Profile::HasKidInCurrentStage(const std::string& coupleName, int stageNumber) {
    return Holds(GetKidsInStage(stageNumber), coupleName);
}

void Profile::OpenAll(ProfileVariableType key, const std::vector<std::string>& ids) {
    std::vector<std::string> owned = LoadDefault(key, std::vector<std::string>{});
    // The search also covers ids just appended, so a duplicate in ids is added once, and skins
    // already owned keep their place.
    for (const auto& id : ids)
        if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
    Set(key, owned);
}

void Profile::OpenAllBowSkins(const data::Cupidon& cupidon) {
    OpenAll(Key::BowSkins, Ids(cupidon.BowSkins()));
}

void Profile::OpenAllArrowSkins(const data::Cupidon& cupidon) {
    OpenAll(Key::ArrowSkins, Ids(cupidon.ArrowSkins()));
}

void Profile::OpenAllSkins(const data::Cupidon& cupidon) {
    OpenAll(Key::CupidonSkins, Ids(cupidon.Skins()));
}

void Profile::GetAllChildren(const data::Couples& couples) {
    for (const auto& c : couples.CoupleList())
        SaveKid(c.Id());
    Save();
}

}  // namespace game
