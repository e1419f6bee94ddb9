/*
 * Steers the order of play: it answers questions about the level catalogue, loads scenes behind a
 * fading transition and decides which phase comes next. Level loads pass from LoadScene or
 * LoadLevel through StartLoad into the Load routine. The current level exists twice: _currentLevel
 * in memory, set when a level load is requested, and the CurrentLevel record in the profile, which
 * carries the completion mark. CompletePhase writes that mark and the next phase, and
 * ContinuePhase later reads both to pick a scene, so completion has to be recorded before play
 * continues.
 */
#include "game/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameMaster.h"
#include "game/core/MiniGame.h"
#include "game/core/SceneAnalyticsService.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneManager);

namespace {

using Key = ProfileVariableType;

const std::string& ActiveScene() {
    return engine::World::Get().ActiveSceneName();
}

bool IsUsual(const Level* l) {
    return l && l->Type == Level::LevelType::Usual;
}

}  // namespace

// Brings the members and the stored record into line with the active scene. In a catalogue level
// with a record present, only the members are set; without a record, that level is stored as not
// complete. In a scene outside the catalogue, the stored number decides the current level.
void SceneManager::OnAwaken() {
    SingletonMono::OnAwaken();
    GameMaster* gm = GameMaster::Instance();
    // Stays null on a root object without data; the catalogue queries test for that and then find
    // nothing.
    _levels = gm->Data() ? gm->Data()->LoadData<Levels>() : nullptr;
    Profile& profile = GetProfile();
    const Level* found = GetLevelBySceneName(ActiveScene());
    if (found) {
        _currentLevel = *found;
        if (profile.IsExist(Key::CurrentLevel)) {
            _currentScene = ActiveScene();
            return;
        }
    }
    bool finishedTutorial = false;
    if (!found) {
        DtoLevelState stored = profile.IsExist(Key::CurrentLevel)
                                   ? profile.Load<DtoLevelState>(Key::CurrentLevel)
                                   : DtoLevelState{};
        int number = stored.LevelNumber;
        found = GetLevelByNumber(number);
        finishedTutorial = found && !IsUsual(found) && stored.IsComplete;
        if (found) {
            _currentLevel = *found;
        } else {
            // A stored number the catalogue lacks falls back to level 0. The error is logged only
            // if a record and a catalogue exist, so a first run stays quiet.
            found = GetLevelByNumber(0);
            if (profile.IsExist(Key::CurrentLevel) && _levels)
                engine::Log::Error(engine::Str("Saves/CurrentLevel: level ", number,
                                               " is not in the catalogue; play goes on from level ",
                                               found ? found->Number : 0));
        }
    }
    // Outside a level this clears a stored completion mark, so the last level is played again; a finished
    // tutorial keeps it: the player goes on from it rather than through it again.
    StoreLevel(found ? found->Number : 0, finishedTutorial);
    _currentScene = ActiveScene();
}

Profile& SceneManager::GetProfile() const {
    return GameMaster::Instance()->GetProfile();
}

DtoLevelState SceneManager::StoredLevel() const {
    return GetProfile().Get<Key::CurrentLevel>();
}

void SceneManager::StoreLevel(int number, bool complete) {
    GetProfile().Set(Key::CurrentLevel, DtoLevelState{number, complete});
}

// Catalogue queries.

const Level* SceneManager::GetLevelBySceneName(const std::string& a) const {
    if (!_levels) return nullptr;
    for (const auto& s : _levels->Stages())
        for (const auto& l : s.Levels)
            if (l.Id == a) return &l;
    return nullptr;
}

// Looks the level up again by Id, so the result points into the catalogue and not at
// _currentLevel, which the next level load overwrites.
const Level* SceneManager::GetLevelBySceneName() const {
    return _currentLevel ? GetLevelBySceneName(_currentLevel->Id) : nullptr;
}

const Level* SceneManager::GetLevelByNumber(int n) const {
    if (!_levels) return nullptr;
    for (const auto& s : _levels->Stages())
        for (const auto& l : s.Levels)
            if (l.Number == n) return &l;
    return nullptr;
}

const Stage* SceneManager::GetStageBySceneName(const std::string& n) const {
    if (!_levels) return nullptr;
    for (const auto& s : _levels->Stages())
        if (s.HasLevel(n)) return &s;
    return nullptr;
}

const Stage* SceneManager::GetStageBySceneName() const {
    return _currentLevel ? GetStageBySceneName(_currentLevel->Id) : nullptr;
}

int SceneManager::GetStageIndex() const {
    const Stage* s = GetStageBySceneName();
    return s ? s->Number : -1;
}

const Level* SceneManager::GetFirstLevel() const {
    if (!_levels) return nullptr;
    for (const auto& s : _levels->Stages())
        if (!s.Levels.empty()) return &s.Levels.front();
    return nullptr;
}

const Level* SceneManager::GetFirstLevel(LevelType type) const {
    if (!_levels) return nullptr;
    for (const auto& s : _levels->Stages())
        for (const auto& l : s.Levels)
            if (l.Type == type) return &l;
    return nullptr;
}

// Goes to the next level of the stage, then to the first level of the next stage that has any.
// Past the end, play wraps to the first usual level, so tutorials are not repeated unless the
// catalogue has nothing else. A scene outside the catalogue also leads to the first usual level.
const Level* SceneManager::GetNextLevel(const std::string& n) const {
    const Stage* stage = GetStageBySceneName(n);
    if (!stage) return GetFirstLevel(LevelType::Usual);
    const auto& levels = stage->Levels;
    auto it = std::find_if(levels.begin(), levels.end(), [&n](const Level& l) { return l.Id == n; });
    if (it + 1 != levels.end()) return &*(it + 1);
    const auto& stages = _levels->Stages();
    // The pointer difference gives the stage's position in the vector; it works because stage
    // points into this same vector.
    for (auto s = stages.begin() + (stage - stages.data()) + 1; s != stages.end(); ++s)
        if (!s->Levels.empty()) return &s->Levels.front();
    const Level* usual = GetFirstLevel(LevelType::Usual);
    return usual ? usual : GetFirstLevel();
}

// Here the stage's Number serves as its index: with five stages, Number 2 leads to index 3, while
// Number 4 gives 5, which is out of range and wraps to stage 0. Without a current stage, a
// catalogue of two or more stages starts at stage 0. An empty target stage gives the first usual
// level instead.
const Level* SceneManager::GetNextStageFirstLevel() const {
    if (!_levels) return nullptr;
    const auto& stages = _levels->Stages();
    const Stage* current = GetStageBySceneName();
    const Stage* next = nullptr;
    if (current) {
        size_t index = size_t(current->Number) + 1;
        next = index < stages.size() ? &stages[index] : (stages.empty() ? nullptr : &stages[0]);
    } else {
        if (stages.size() < 2) return GetFirstLevel(LevelType::Usual);
        next = &stages[0];
    }
    if (!next || next->Levels.empty()) return GetFirstLevel(LevelType::Usual);
    return &next->Levels.front();
}

bool SceneManager::IsLastStage() const {
    if (!_levels) return false;
    const Stage* s = GetStageBySceneName();
    return int(_levels->Stages().size()) == (s ? s->Number : -1) + 1;
}

// Returns the highest Group number, not a count: groups 0, 1 and 2 give 2. IsLastGroupInStage
// relies on this when it compares a level's Group with the result.
int SceneManager::GetGroupCountInStage(const Stage& s) const {
    int highest = 0;
    for (const auto& l : s.Levels)
        highest = std::max(highest, l.Group);
    return highest;
}

bool SceneManager::IsLastGroupInStage(const std::string& n) const {
    const Level* l = GetLevelBySceneName(n);
    const Stage* s = GetStageBySceneName(n);
    return l && s && l->Group == GetGroupCountInStage(*s);
}

bool SceneManager::IsLastGroupInStage() const {
    return _currentLevel && IsLastGroupInStage(_currentLevel->Id);
}

// Counts the stage's levels of the same group and notes how many came before this one. With groups
// 0, 0, 1, 1, 1, the fourth level gets index 1 and count 3. Comparing addresses works because both
// pointers lead into the catalogue.
SceneManager::GroupPlace SceneManager::PlaceInGroup(const std::string& n) const {
    const Level* level = GetLevelBySceneName(n);
    const Stage* stage = GetStageBySceneName(n);
    if (!level || !stage) return {};
    GroupPlace place{-1, 0};
    for (const auto& l : stage->Levels) {
        if (l.Group != level->Group) continue;
        if (&l == level) place.index = place.count;
        ++place.count;
    }
    return place;
}

bool SceneManager::IsLastLevelInGroup(const std::string& n) const {
    GroupPlace p = PlaceInGroup(n);
    return p.index >= 0 && p.index == p.count - 1;
}

bool SceneManager::IsLastLevelInGroup() const {
    return _currentLevel && IsLastLevelInGroup(_currentLevel->Id);
}

bool SceneManager::IsFirstLevelInGroup() const {
    return _currentLevel && PlaceInGroup(_currentLevel->Id).index == 0;
}

int SceneManager::GetLevelsCountInGroup() const {
    return _currentLevel ? PlaceInGroup(_currentLevel->Id).count : -1;
}

int SceneManager::GetLevelIndexInGroup() const {
    return _currentLevel ? PlaceInGroup(_currentLevel->Id).index : -1;
}

// Follows the stored record and not _currentLevel, so the two can differ until StoreLevel has run
// for a newly loaded level.
const Level* SceneManager::GetCurrentLevel() {
    const Level* l = GetLevelByNumber(StoredLevel().LevelNumber);
    return l ? l : GetFirstLevel();
}

std::string SceneManager::GetCurrentLevelName() {
    const Level* l = GetCurrentLevel();
    return l ? l->Id : std::string();
}

// Loading.

void SceneManager::LoadScene(const std::string& sceneName) {
    engine::Log::Info("Load Scene " + sceneName);
    // Catalogue scenes go through LoadLevel so that _currentLevel follows them. Other scenes, such
    // as Home, leave it at the last level played.
    if (const Level* l = GetLevelBySceneName(sceneName)) {
        LoadLevel(l);
        return;
    }
    _currentScene = sceneName;
    StartLoad(sceneName);
}

void SceneManager::LoadLevel(const Level* l) {
    if (!l) {
        engine::Log::Info("load level");
        engine::Log::Error("Level not exist, load usual first");
        // Falls back once: with no usual level at all there is nothing to load.
        if (const Level* usual = GetFirstLevel(LevelType::Usual))
            LoadLevel(usual);
        else
            engine::Log::Error("The level catalogue has no usual level");
        return;
    }
    engine::Log::Info("load level" + l->Id);
    Level level = *l;  // l may be CurrentLevel() itself
    _currentLevel = level;
    _currentScene = level.Id;
    StartLoad(level.Id);
}

// An empty first stage is not skipped; it passes null, and LoadLevel then falls back to the first
// usual level.
void SceneManager::LoadFirst() {
    const Stage* first = _levels && !_levels->Stages().empty() ? &_levels->Stages().front() : nullptr;
    LoadLevel(first && !first->Levels.empty() ? &first->Levels.front() : nullptr);
}

void SceneManager::LoadFirst(LevelType t) {
    LoadLevel(GetFirstLevel(t));
}

void SceneManager::RestartLevel() {
    if (_currentLevel) LoadScene(_currentLevel->Id);
}

void SceneManager::StartLoad(const std::string& sceneName) {
    // A new request replaces a load still under way, so two routines never drive the transition
    // together.
    StopRoutine(_load);
    _load = StartRoutine(Load(sceneName));
}

// Takes the name by value because the routine suspends and the caller's string may be gone when it
// resumes. The waits add up to about 1.1 seconds besides the scene change itself: 0.5 to fade in,
// 0.1 to settle and 0.5 to fade out.
engine::Routine SceneManager::Load(std::string sceneName) {
    SceneAnalyticsService::Send("LoadSceneStart_" + sceneName);
    // Sent before the world changes, so listeners still find the old scene active.
    OnCloseSceneEvent.Invoke(ActiveScene());
    _transition.Show();
    _transition.FadeIn(0.5f);
    co_await engine::Wait(0.5f);
    SceneTransition::ClearWindows();
    engine::World::Get().LoadScene(sceneName);
    co_await engine::NextFrame();
    // Templates stay cached for the run; there is nothing else to release here.
    co_await engine::Wait(0.1f);
    _transition.FadeOut(0.5f);
    co_await engine::Wait(0.5f);
    _transition.Close();
    // A failed load ends here without OnLoadSceneEvent, so the profile flush subscribed to that
    // event does not run either.
    if (ActiveScene() != sceneName) {
        engine::Log::Error("Scene \"" + sceneName + "\" did not load; staying in \"" + ActiveScene() + "\"");
        _load = {};
        co_return;
    }
    SceneAnalyticsService::Send("LoadSceneDone_" + sceneName);
    OnLoadSceneEvent.Invoke(sceneName);
    _load = {};
}

// Phases.

void SceneManager::ContinueInitialize() {
    // Picks the first scene from the stored level. An unfinished tutorial is loaded again and a
    // finished one leads to the next tutorial; once the stored or the following level is usual,
    // the player goes to Home. A number outside the catalogue starts the tutorials.
    GamePhase phase = GamePhase::Get(GetProfile());
    DtoLevelState stored = StoredLevel();
    const Level* q = GetLevelByNumber(stored.LevelNumber);
    if (!q) {
        phase.StartPhase(PhaseType::Level);
        phase.Keep(GetProfile());
        LoadFirst(LevelType::Tutorial);
    } else if (IsUsual(q) || (stored.IsComplete && IsUsual(GetNextLevel(q->Id)))) {
        LoadScene("Home");  // the tutorials done, the game goes on from the home screen
    } else {
        phase.StartPhase(PhaseType::Level);
        phase.Keep(GetProfile());
        LoadLevel(stored.IsComplete ? GetNextLevel(q->Id) : q);
    }
}

bool SceneManager::IsCanStartPhase(PhaseType y) {
    switch (y) {
        case PhaseType::Level:
            return true;
        case PhaseType::MiniGame:
            return MiniGame::IsCanStart(GetProfile());
        case PhaseType::Building:
            return GameMaster::GetNextBuildQueue() != -1;
        default:
            return false;
    }
}

void SceneManager::CompletePhase(PhaseType type) {
    Profile& profile = GetProfile();
    GamePhase phase = GamePhase::Get(profile);
    // A report for a phase that is not the current one changes nothing.
    if (type != phase.Current) return;
    const Level* q = GetLevelByNumber(StoredLevel().LevelNumber);
    const Level* r = GetNextLevel(q ? q->Id : std::string());
    if (phase.Current == PhaseType::MiniGame) {
        phase.CompletePhase();
        phase.Save(profile);
        // Building is offered before Level; both saves around this step write the record, first as
        // completed and then with the new phase.
        phase.StartPhase(IsCanStartPhase(PhaseType::Building) ? PhaseType::Building : PhaseType::Level);
        phase.Save(profile);
        return;
    }
    if (phase.Current == PhaseType::Building) {
        phase.CompletePhase();
        phase.StartPhase(PhaseType::Level);
        phase.Save(profile);
        return;
    }
    // IsUsual is false for null, so q and r can be dereferenced in this branch. Only the last
    // level of a group opens another group, and only the last group of a stage can lead on to a
    // mini game or, failing that, a building.
    if (IsUsual(q) && IsUsual(r) && IsLastLevelInGroup(q->Id)) {
        if (IsLastGroupInStage(q->Id)) {
            profile.Set(Key::NewOpenGroup, q->Group + 2);
            profile.Set(Key::NewOpenGroupShowed, false);
            phase.CompletePhase();
            phase.Save(profile);
            if (IsCanStartPhase(PhaseType::MiniGame)) {
                phase.StartPhase(PhaseType::MiniGame);
                phase.Save(profile);
            } else if (IsCanStartPhase(PhaseType::Building)) {
                phase.StartPhase(PhaseType::Building);
                phase.Save(profile);
            }
        } else {
            profile.Set(Key::NewOpenGroup, r->Group);
            profile.Set(Key::NewOpenGroupShowed, false);
        }
    } else if (IsUsual(r)) {
        profile.Set(Key::NewOpenGroup, 0);
    }
    // This mark makes ContinuePhase move on; without it the same level would be loaded again. It
    // comes last because q and r above are derived from the record it overwrites.
    StoreLevel(_currentLevel ? _currentLevel->Number : StoredLevel().LevelNumber, true);
}

void SceneManager::StoreNewOpenGroup(const Level* s) {
    if (s) GetProfile().Set(Key::NewOpenGroup, s->Group);
}

void SceneManager::ContinuePhase() {
    Profile& profile = GetProfile();
    GamePhase phase = GamePhase::Get(profile);
    DtoLevelState state = StoredLevel();
    const Level* q = GetLevelByNumber(state.LevelNumber);
    const Level* r = q ? GetLevelBySceneName(q->Id) : nullptr;
    const Level* next = GetNextLevel(q ? q->Id : std::string());
    // A null next still loads something, since LoadLevel falls back to the first usual level,
    // while StoreNewOpenGroup ignores it.
    auto loadNext = [this, next] {
        LoadLevel(next);
        StoreNewOpenGroup(next);
    };
    switch (phase.Current) {
        case PhaseType::Level:
            if (!r) {
                LoadFirst(LevelType::Usual);
            } else if (!state.IsComplete) {
                LoadLevel(r);
            } else if (next && r->Group != next->Group && ActiveScene() != "Home" &&
                       phase.Prev != PhaseType::Building) {
                // Crossing into another group stops at Home once. After a finished level of group
                // 0 with group 1 next, a call from the level's scene loads Home, and the call made
                // from Home loads the next level. Coming from a building phase skips the stop.
                LoadScene("Home");
            } else {
                // Replaces a Prev of Building, so the next group border stops at Home again.
                phase.Prev = PhaseType::Level;
                phase.Save(profile);
                loadNext();
            }
            break;
        case PhaseType::MiniGame:
            if (IsCanStartPhase(PhaseType::MiniGame)) {
                LoadScene("MiniGame");
                break;
            }
            // The conditions are tested again on resuming, so a stored mini-game phase that can no
            // longer start gives way and the next level is loaded.
            phase.StartPhase(IsCanStartPhase(PhaseType::Building) ? PhaseType::Building : PhaseType::Level);
            phase.Save(profile);
            loadNext();
            break;
        case PhaseType::Building:
            if (IsCanStartPhase(PhaseType::Building)) {
                LoadScene("City");
                break;
            }
            phase.StartPhase(PhaseType::Level);
            phase.Save(profile);
            loadNext();
            break;
        default:
            break;
    }
}

// Clears the completion mark when a level begins during the Level phase, so a level left halfway
// is played again by ContinuePhase. Other phases keep the mark.
void SceneManager::StartPhase(PhaseType level) {
    if (level != PhaseType::Level) return;
    if (GamePhase::Get(GetProfile()).Current != PhaseType::Level) return;
    StoreLevel(_currentLevel ? _currentLevel->Number : StoredLevel().LevelNumber, false);
}

}  // namespace game
