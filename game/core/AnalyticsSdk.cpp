/*
 * Turns each analytics event into one line of JSON and appends it to a file in the data folder.
 * Events reported through Events() wait in a buffer until SendBufferedEvents, while those logged
 * through Navigation() go out at once. Both end in AppendLines, which passes the text to the
 * current save writer if there is one and otherwise writes the file itself. The buffer and any
 * replacement back-end live in a slot of the running world, so another world starts with its own.
 */
#include "game/core/AnalyticsSdk.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveWriter.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Floats are written in their shortest form (0.1 stays 0.1, not 0.100000001).
double ShortestDouble(float v) {
    // Going through text is what shortens the number: 0.1f becomes "0.1" and is read back as the
    // double nearest to 0.1, while a plain widening would keep the float's rounding error.
    char text[32];
    auto end = engine::ToChars(text, text + sizeof text, v).ptr;
    return std::stod(std::string(text, end));
}

Json ToJson(const EventValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            // Without this branch a float would still convert to Json, but widened, with the extra
            // digits.
            if constexpr (std::is_same_v<V, float>)
                return ShortestDouble(v);
            else
                return v;
        },
        value);
}

// Appends whole lines; a failure is one error line and the events are lost, never the game.
void AppendLines(const std::string& path, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    if (auto* writer = engine::SaveWriter::Current()) {
        std::string text;
        for (const auto& line : lines)
            text.append(line).push_back('\n');
        return writer->Append(path, std::move(text));
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Binary mode keeps each line end a single '\n' on every platform. A folder that could not be
    // created needs no check of its own, since the open then fails too.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    for (const auto& line : lines)
        out << line << '\n';
    // Flushed before the test, so that a write failing only when the stream empties its buffer is
    // noticed as well.
    out.flush();
    if (!out)
        engine::Log::Error(
            engine::Str("Analytics: cannot write ", path, "; ", lines.size(), " event(s) dropped"));
}

class FileEventSdk : public IEventAnalyticsSdk {
public:
    void ReportEvent(const std::string& name, const EventParams& params) override {
        _buffer.push_back(AnalyticsLine(name, params));
    }
    void SendBufferedEvents() override {
        std::vector<std::string> lines;
        // The buffer is emptied before the write, so lines that fail are not repeated with the
        // next batch.
        lines.swap(_buffer);
        AppendLines(AnalyticsSdks::EventsFile(), lines);
    }

private:
    std::vector<std::string> _buffer;
};

class FileNavigationSdk : public INavigationAnalyticsSdk {
public:
    void CheckAndFixDependencies(std::function<void(bool, const std::string&)> done) override {
        // The callback runs inside this call, before it returns.
        done(true, "Available");
    }
    void LogEvent(const std::string& name, const EventParams& params) override {
        AppendLines(AnalyticsSdks::NavigationFile(), {AnalyticsLine(name, params)});
    }
};

// The running world's back-ends: its own stand-ins (with their buffer) unless a test put others in place.
struct Sinks {
    FileEventSdk defaultEvents;
    FileNavigationSdk defaultNavigation;
    IEventAnalyticsSdk* events = nullptr;
    INavigationAnalyticsSdk* navigation = nullptr;
};

Sinks& TheSinks() {
    return engine::World::Get().Slot<Sinks>();
}

}  // namespace

// The ordered JSON type keeps "event" first and the parameters as given: "win" with level 3 and
// time 0.1f gives {"event":"win","params":{"level":3,"time":0.1}}. A key given twice keeps its
// last value. Line breaks inside strings are escaped, so an event stays on one line; text that is
// not valid UTF-8 makes dump throw.
std::string AnalyticsLine(const std::string& name, const EventParams& params) {
    Json line = Json::object();
    line["event"] = name;
    Json& p = line["params"] = Json::object();
    for (const auto& [key, value] : params)
        p[key] = ToJson(value);
    return line.dump();
}

IEventAnalyticsSdk& AnalyticsSdks::Events() {
    Sinks& s = TheSinks();
    return s.events ? *s.events : s.defaultEvents;
}

INavigationAnalyticsSdk& AnalyticsSdks::Navigation() {
    Sinks& s = TheSinks();
    return s.navigation ? *s.navigation : s.defaultNavigation;
}

void AnalyticsSdks::SetEvents(IEventAnalyticsSdk* sdk) {
    TheSinks().events = sdk;
}

void AnalyticsSdks::SetNavigation(INavigationAnalyticsSdk* sdk) {
    TheSinks().navigation = sdk;
}

std::string AnalyticsSdks::EventsFile() {
    return engine::DataFolder() + "/analytics/events.jsonl";
}

std::string AnalyticsSdks::NavigationFile() {
    return engine::DataFolder() + "/analytics/navigation.jsonl";
}

}  // namespace game
