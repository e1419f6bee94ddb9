#pragma once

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

// The meta-loop phase record (profile key GamePhase); the phase operations live with the scene manager.
struct GamePhase {
    enum class PhaseType { None = 0, Level = 1, MiniGame = 2, Building = 3 };

    PhaseType Current = PhaseType::Level;
    PhaseType Prev = PhaseType::None;
    bool Done = false;

    template <class B>
    static void Reflect(B& b) {
        b.Field("Current", &GamePhase::Current)
            .Field("Prev", &GamePhase::Prev)
            .Field("Done", &GamePhase::Done);
    }
};

}  // namespace game
