/*
 * Keeps the dating story's progress in the profile and supplies seat heights for characters on
 * vehicles. Callers load a copy, and changes to it reach the profile only through Save. The two
 * character lists share one capped append, and the unpaired list also decides whether the mini
 * game can start.
 */
#include "game/core/MiniGame.h"

#include "engine/core/Random.h"
#include "game/core/Profile.h"

namespace game {

namespace {

using Offset = MiniGame::CharacterVehicleOffset;

// Seat heights and layers on "CharacterVehicle1".."CharacterVehicle3".
Offset Seats(const char* id, float y1, int l1, float y2, int l2, float y3, int l3) {
    return {id,
            {{"CharacterVehicle1", {0.f, y1, 0.f}, l1},
             {"CharacterVehicle2", {0.f, y2, 0.f}, l2},
             {"CharacterVehicle3", {0.f, y3, 0.f}, l3}}};
}

// Room is made first, so the new id always survives: a list of 3 with limit 3 loses one random
// entry and ends at 3. Duplicates are kept. The limit must be at least 1, or the loop would erase
// from an empty list.
void AddCapped(std::vector<std::string>& list, const std::string& id, size_t limit) {
    while (list.size() >= limit)
        list.erase(list.begin() + engine::Random::Range(0, int(list.size())));
    list.push_back(id);
}

}  // namespace

const std::vector<Offset> MiniGame::Offsets = {
    Seats("CharacterHorseMale", 0.f, 8, 0.f, 8, 1.f, 8),
    Seats("CharacterAfroMale", 0.75f, 9, 0.75f, 9, 1.f, 8),
    Seats("CharacterSheepMale", 0.f, 9, 0.f, 9, 0.f, 9),
    Seats("CharacterEurMale", 0.75f, 9, 0.75f, 9, 1.f, 8),
    Seats("CharacterOrkMale", 0.75f, 9, 0.75f, 9, 1.f, 8),
    Seats("CharacterCatMale", 1.3f, 9, 1.3f, 9, 2.4f, 9),
    Seats("CharacterDogMale", 1.3f, 9, 1.3f, 9, 2.4f, 9),
};

MiniGame MiniGame::Load(Profile& profile) {
    return profile.Load<MiniGame>(ProfileVariableType::MiniGame);
}

void MiniGame::Save(Profile& profile) const {
    profile.Set(ProfileVariableType::MiniGame, *this);
    profile.Save();
}

void MiniGame::Clear(Profile& profile) {
    profile.Destroy(ProfileVariableType::MiniGame);
}

bool MiniGame::IsCanStart(Profile& profile) {
    return !Load(profile).CharactersNoLove.empty();
}

void MiniGame::AddCharacterNoLove(const std::string& id) {
    AddCapped(CharactersNoLove, id, 3);
}

void MiniGame::AddCharacterInLove(const std::string& id) {
    AddCapped(CharactersInLove, id, 6);
}

// The pointer leads into the constant table, so callers must not free it.
const Offset* MiniGame::GetCharacterVehicleOffset(const std::string& id) {
    for (const auto& o : Offsets)
        if (o.Id == id) return &o;
    return nullptr;
}

}  // namespace game
