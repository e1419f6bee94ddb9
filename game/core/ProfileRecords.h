#pragma once

#include <string>

namespace game {

// The stored current level (profile key CurrentLevel); the scene manager owns its meaning.
struct DtoLevelState {
    int LevelNumber = 0;
    bool IsComplete = false;

    template <class B>
    static void Reflect(B& b) {
        b.Field("LevelNumber", &DtoLevelState::LevelNumber).Field("IsComplete", &DtoLevelState::IsComplete);
    }
};

class Profile;

// The meta-loop phase record (profile key GamePhase); the scene manager decides the transitions.
struct GamePhase {
    enum class PhaseType { None = 0, Level = 1, MiniGame = 2, Building = 3 };

    PhaseType Current = PhaseType::Level;
    PhaseType Prev = PhaseType::None;
    bool Done = false;

    // The stored record, or a new one.
    static GamePhase Get(Profile& profile);
    // Stores the record and writes its file.
    void Save(Profile& profile) const;
    // Keeps the record for the run without writing it now (the next flush writes it).
    void Keep(Profile& profile) const;

    // Only Level, MiniGame and Building can be started; anything else is one error line.
    void StartPhase(PhaseType a);
    void SetPhase(PhaseType a);
    void CompletePhase();
    static std::string Name(PhaseType a);

    template <class B>
    static void Reflect(B& b) {
        b.Field("Current", &GamePhase::Current)
            .Field("Prev", &GamePhase::Prev)
            .Field("Done", &GamePhase::Done);
    }
};

}  // namespace game
