#pragma once

#include <string>

#include "game/core/AnalyticsSdk.h"
#include "game/core/SingletonMono.h"

namespace game {

// The navigation-analytics sink: every event carries the active scene and window. Events are dropped
// until the back-end reports its dependencies available, and for good when it reports them missing.
class SceneAnalyticsService : public SingletonMono<SceneAnalyticsService> {
public:
    ENGINE_COMPONENT(SceneAnalyticsService)

    void CustomEvent(const std::string& a, const EventParams& param = {});
    // CustomEvent on the instance; nothing once the application quits.
    static void Send(const std::string& a, const EventParams& param = {});

protected:
    void OnAwaken() override;

private:
    INavigationAnalyticsSdk* _backend = nullptr;
};

}  // namespace game
