/*
 * Keeps the state of a level in a single preference entry and turns a leftover entry into an
 * analytics event. Saving stores the record under one fixed key, deleting clears it, and the send
 * at start-up consumes it.
 */
#include "game/core/LeaveSessionEventHelper.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameMaster.h"
#include "game/core/PlayerPrefsHelper.h"

namespace game {

namespace {

constexpr auto Key = PlayerPrefsHelper::PlayerPrefsType::LeaveSessionEvent;

}  // namespace

void LeaveSessionEventHelper::SaveEventAboutLeaveSession(int levelLoop, float time, int levelCount,
                                                         int levelNumber, const std::string& levelName) {
    PlayerPrefsHelper::Save(Key, LeaveSessionEvent{levelLoop, time, levelCount, levelNumber, levelName});
}

void LeaveSessionEventHelper::DeleteEventAboutLeaveSession() {
    PlayerPrefsHelper::Remove(Key);
}

void LeaveSessionEventHelper::TrySendEventAboutLeaveSession() {
    if (!PlayerPrefsHelper::IsExist(Key)) return;
    LeaveSessionEvent record;
    std::string error;
    std::string text = engine::Prefs::Get().GetString(PlayerPrefsHelper::KeyName(Key));
    // Empty text or text that does not parse skips the event, and the parse error is not logged.
    if (!text.empty() && Utils::FromJson(text, record, error, PlayerPrefsHelper::KeyName(Key)))
        GameMaster::SendEvent("level_finish", {{"level_loop", record.LevelLoop},
                                               {"time", record.Time},
                                               {"level_count", record.LevelCount},
                                               {"level_number", record.LevelNumber},
                                               {"level_name", record.LevelName},
                                               {"result", std::string("leave")}});
    // Reached whether or not the record parsed, so it is not reported again at a later start.
    // SendEvent catches the back-end's standard exceptions itself, so a failed send also ends here
    // and is not retried.
    PlayerPrefsHelper::Remove(Key);
}

}  // namespace game
