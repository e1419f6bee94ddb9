#pragma once

#include <string>

namespace game {

// The record of a level left while the app was in the background ("LeaveSessionEvent" in the preference
// store). One still present at the next start is reported as an abandoned level.
class LeaveSessionEventHelper {
public:
    struct LeaveSessionEvent {
        int LevelLoop = 0;
        float Time = 0.f;
        int LevelCount = 0;
        int LevelNumber = 0;
        std::string LevelName;

        template <class B>
        static void Reflect(B& b) {
            b.Field("LevelLoop", &LeaveSessionEvent::LevelLoop)
                .Field("Time", &LeaveSessionEvent::Time)
                .Field("LevelCount", &LeaveSessionEvent::LevelCount)
                .Field("LevelNumber", &LeaveSessionEvent::LevelNumber)
                .Field("LevelName", &LeaveSessionEvent::LevelName);
        }
    };

    static void SaveEventAboutLeaveSession(int levelLoop, float time, int levelCount, int levelNumber,
                                           const std::string& levelName);
    static void DeleteEventAboutLeaveSession();
    // Sends "level_finish" with "leave" for a stored record, then removes it; an unreadable record sends
    // nothing and is removed all the same.
    static void TrySendEventAboutLeaveSession();
};

}  // namespace game
