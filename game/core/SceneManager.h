#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/core/Levels.h"
#include "game/core/ProfileRecords.h"
#include "game/core/SceneTransition.h"
#include "game/core/SingletonMono.h"

namespace game {

class Profile;

// The one way the game changes scenes after start-up. It holds the level catalogue and the current
// level, answers the catalogue questions of the rest of the game, loads scenes behind the transition
// window, and decides from the meta-loop phase which scene comes next.
class SceneManager : public SingletonMono<SceneManager> {
public:
    ENGINE_COMPONENT(SceneManager)

    using LevelType = Level::LevelType;
    using PhaseType = GamePhase::PhaseType;

    // After a scene is loaded and the fade has ended.
    engine::Event<const std::string&> OnLoadSceneEvent;
    // When a load starts, with the scene being left.
    engine::Event<const std::string&> OnCloseSceneEvent;

    const Level* CurrentLevel() const { return _currentLevel ? &*_currentLevel : nullptr; }
    const std::string& CurrentScene() const { return _currentScene; }
    const Levels* GetLevels() const { return _levels; }
    bool IsLoading() const { return _load.IsRunning(); }

    // Catalogue queries: stages in order, levels in order, first match; none, -1 or false when missing.
    const Level* GetLevelBySceneName(const std::string& a) const;
    const Level* GetLevelBySceneName() const;
    const Level* GetLevelByNumber(int n) const;
    const Stage* GetStageBySceneName(const std::string& n) const;
    const Stage* GetStageBySceneName() const;
    int GetStageIndex() const;
    const Level* GetFirstLevel() const;
    const Level* GetFirstLevel(LevelType type) const;
    // The following level; after the last one the first usual level (tutorials are played once).
    const Level* GetNextLevel(const std::string& n) const;
    const Level* GetNextStageFirstLevel() const;
    bool IsLastStage() const;
    int GetGroupCountInStage(const Stage& s) const;
    bool IsLastGroupInStage(const std::string& n) const;
    bool IsLastGroupInStage() const;
    bool IsLastLevelInGroup(const std::string& n) const;
    bool IsLastLevelInGroup() const;
    bool IsFirstLevelInGroup() const;
    int GetLevelsCountInGroup() const;
    int GetLevelIndexInGroup() const;
    // The stored current level, else the first level.
    const Level* GetCurrentLevel();
    std::string GetCurrentLevelName();

    // Loading: a level by its Id goes through LoadLevel; a new request replaces a running load.
    void LoadScene(const std::string& sceneName);
    void LoadLevel(const Level* l);
    void LoadFirst();
    void LoadFirst(LevelType t);
    void RestartLevel();

    // Phases of the meta loop.
    void ContinueInitialize();
    bool IsCanStartPhase(PhaseType y);
    void CompletePhase(PhaseType type);
    void ContinuePhase();
    void StartPhase(PhaseType level);

protected:
    void OnAwaken() override;

private:
    struct GroupPlace {
        int index = -1;
        int count = -1;
    };
    GroupPlace PlaceInGroup(const std::string& n) const;
    Profile& GetProfile() const;
    DtoLevelState StoredLevel() const;
    void StoreLevel(int number, bool complete);
    void StoreNewOpenGroup(const Level* s);
    void StartLoad(const std::string& sceneName);
    engine::Routine Load(std::string sceneName);

    const Levels* _levels = nullptr;
    std::optional<Level> _currentLevel;
    std::string _currentScene;
    engine::RoutineHandle _load;
    SceneTransition _transition;
};

}  // namespace game
