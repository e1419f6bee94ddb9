/*
 * Forwards named events to the navigation analytics back-end with the active scene and window
 * added. On awakening the component has the SDK check its dependencies, and the callback sets the
 * back-end that CustomEvent needs; Send is the static way in.
 */
#include "game/core/SceneAnalyticsService.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "game/core/ActiveWindow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneAnalyticsService);

void SceneAnalyticsService::OnAwaken() {
    SingletonMono::OnAwaken();
    INavigationAnalyticsSdk& sdk = AnalyticsSdks::Navigation();
    engine::Ref<SceneAnalyticsService> self = this;
    sdk.CheckAndFixDependencies([self, &sdk](bool available, const std::string& status) {
        // The callback may run after the component is gone, and the captured reference then tests
        // false.
        if (!self) return;
        if (available)
            self->_backend = &sdk;
        else
            engine::Log::Error("Could not resolve all analytics dependencies: " + status);
    });
}

void SceneAnalyticsService::CustomEvent(const std::string& a, const EventParams& param) {
    if (!_backend) return;
    try {
        EventParams all{{"Scene", engine::World::Get().ActiveSceneName()}, {"Window", ActiveWindowName()}};
        all.insert(all.end(), param.begin(), param.end());
        engine::Log::Info("Send event " + a);
        // Level Done goes out as Level_Done, while the log keeps the name as given.
        std::string name = a;
        std::replace(name.begin(), name.end(), ' ', '_');
        _backend->LogEvent(name, all);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Navigation event failed: ") + e.what());
    }
}

void SceneAnalyticsService::Send(const std::string& a, const EventParams& param) {
    if (auto* service = Instance()) service->CustomEvent(a, param);
}

}  // namespace game
