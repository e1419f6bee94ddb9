#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// One analytics parameter value: the types the game's events carry.
using EventValue = std::variant<bool, int, long long, float, std::string>;
// Parameters in the order they are reported.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

// The event-analytics back-end: product events, buffered until sent.
class IEventAnalyticsSdk {
public:
    virtual ~IEventAnalyticsSdk() = default;
    virtual void ReportEvent(const std::string& name, const EventParams& params) = 0;
    virtual void SendBufferedEvents() = 0;
};

// The navigation-analytics back-end: it must report its dependencies available before it takes events.
class INavigationAnalyticsSdk {
public:
    virtual ~INavigationAnalyticsSdk() = default;
    virtual void CheckAndFixDependencies(
        std::function<void(bool available, const std::string& status)> done) = 0;
    virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
};

// The back-ends the running world reports to. By default both are stand-ins that append one JSON object a
// line, {"event": NAME, "params": {...}}, to <data folder>/analytics/events.jsonl and navigation.jsonl; a
// line that cannot be written is logged and dropped. Tests may put other back-ends in place for one world.
class AnalyticsSdks {
public:
    static IEventAnalyticsSdk& Events();
    static INavigationAnalyticsSdk& Navigation();
    // Null restores the stand-in. The caller keeps ownership and keeps the back-end alive while the world
    // may report to it.
    static void SetEvents(IEventAnalyticsSdk* sdk);
    static void SetNavigation(INavigationAnalyticsSdk* sdk);

    static std::string EventsFile();
    static std::string NavigationFile();
};

// The line a stand-in writes for one event.
std::string AnalyticsLine(const std::string& name, const EventParams& params);

}  // namespace game
