/*
 * Moves a game phase through start and completion and stores it in the profile. StartPhase clears
 * Done and sets Current; CompletePhase sets Done and copies Current to Prev. These change only the
 * object in hand, so a caller must follow them with Save or Keep to put the result in the profile.
 */
#include "engine/core/Log.h"
#include "game/core/Profile.h"
#include "game/core/ProfileRecords.h"

namespace game {

namespace {

bool InQueue(GamePhase::PhaseType a) {
    using P = GamePhase::PhaseType;
    return a == P::Level || a == P::MiniGame || a == P::Building;
}

}  // namespace

GamePhase GamePhase::Get(Profile& profile) {
    return profile.Get<ProfileVariableType::GamePhase>();
}

void GamePhase::Save(Profile& profile) const {
    profile.Set(ProfileVariableType::GamePhase, *this);
}

void GamePhase::Keep(Profile& profile) const {
    profile.Set(ProfileVariableType::GamePhase, *this, false);
}

void GamePhase::StartPhase(PhaseType a) {
    // Checked before Done is cleared, so a rejected phase leaves the object unchanged.
    if (!InQueue(a)) {
        engine::Log::Error(Name(a) + " Not exit phase");
        return;
    }
    Done = false;
    SetPhase(a);
}

void GamePhase::SetPhase(PhaseType a) {
    if (!InQueue(a)) {
        engine::Log::Error(Name(a) + " Not exit phase");
        return;
    }
    Current = a;
}

void GamePhase::CompletePhase() {
    Done = true;
    Prev = Current;
}

std::string GamePhase::Name(PhaseType a) {
    static const char* const names[] = {"None", "Level", "MiniGame", "Building"};
    int i = int(a);
    // A value outside 0 to 3 comes back as its number, so 7 gives "7".
    return i >= 0 && i < 4 ? names[i] : std::to_string(i);
}

}  // namespace game
