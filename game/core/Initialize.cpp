/*
 * Start launches a routine that waits 0.1 seconds and one more frame, sends the leave report and
 * then calls ContinueInitialize. Standard exceptions from the report are logged, so the hand-over
 * still takes place.
 */
#include "game/core/Initialize.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/LeaveSessionEventHelper.h"
#include "game/core/SceneManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Initialize);

void Initialize::Start() {
    StartRoutine(Run());
}

engine::Routine Initialize::Run() {
    co_await engine::Wait(0.1f);
    co_await engine::NextFrame();
    try {
        LeaveSessionEventHelper::TrySendEventAboutLeaveSession();
    } catch (const std::exception& e) {
        // A damaged record must never block start-up.
        engine::Log::Error(std::string("Abandoned-level report failed: ") + e.what());
    }
    if (SceneManager* manager = SceneManager::Instance()) manager->ContinueInitialize();
}

}  // namespace game
