/*
 * Converts input actions to and from a JSON array, checking strictly on the way in. Reading parses
 * the whole text, then passes each element through ReadAction, which returns an error message or
 * an empty string, while the caller adds the path and the element's index. Writing turns each
 * action back into an object of the same shape. Both directions use the kNames table, so the
 * spelling of an action is defined in one place.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/content/Reflection.h"
#include "engine/input/Input.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

using K = InputAction::Kind;

// One row ties a JSON member and its string value to an action kind. Press has no row, since its
// value is a free name, so both directions handle it before searching the table.
struct Name {
    const char* member;
    const char* value;
    K kind;
};

// Every action kind as it is written: the member that names it and its value.
const Name kNames[] = {
    {"pointer", "down", K::PointerDown},
    {"pointer", "move", K::PointerMove},
    {"pointer", "up", K::PointerUp},
    {"key", "down", K::KeyDown},
    {"key", "up", K::KeyUp},
    {"app", "pause", K::AppPause},
    {"app", "resume", K::AppResume},
    {"app", "quit", K::AppQuit},
};

bool IsPointer(K k) {
    return k == K::PointerDown || k == K::PointerMove || k == K::PointerUp;
}
bool IsKey(K k) {
    return k == K::KeyDown || k == K::KeyUp;
}

// The bound keeps the value finite when it is later read as a float.
bool IsCoordinate(const Json& j) {
    return j.is_number() && std::fabs(j.get<double>()) <= 1e9;
}

// Reads one action; returns an error message (without the location) or empty.
std::string ReadAction(const Json& j, InputAction& out) {
    if (!j.is_object()) return "expected an object";
    // Unknown members are errors, so a misspelt "scren" is reported by name instead of being
    // silently ignored.
    for (const auto& item : j.items()) {
        const std::string& member = item.key();
        static const char* known[] = {"at", "pointer", "world", "screen", "key", "action", "app", "press"};
        if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return member == k; }))
            return "unknown member \"" + member + "\"";
    }
    if (!j.contains("at") || !j["at"].is_number()) return "needs \"at\", seconds since start";
    out.at = j["at"].get<double>();
    if (!std::isfinite(out.at) || out.at < 0.0) return "\"at\" must be zero or more seconds";

    // Counts the members that say what the action is. An object with both "pointer" and "key"
    // counts 2, and one with only "at" counts 0; both are refused.
    int kinds = int(j.contains("pointer")) + int(j.contains("key")) + int(j.contains("app")) +
                int(j.contains("press"));
    if (kinds != 1) return "needs exactly one of \"pointer\", \"key\", \"app\" or \"press\"";
    if (j.contains("press")) {
        if (!j["press"].is_string() || j["press"].get<std::string>().empty())
            return "\"press\" must name a UI object";
        if (j.contains("world") || j.contains("screen") || j.contains("action"))
            return "a press action has only \"at\" and \"press\"";
        out.kind = K::Press;
        out.target = j["press"].get<std::string>();
        return {};
    }
    // Exactly one of the three is present here, so falling through to "key" needs no further
    // check.
    const char* member = j.contains("pointer") ? "pointer" : j.contains("app") ? "app" : "key";
    std::string value;
    if (std::string(member) == "key") {
        if (!j["key"].is_string() || j["key"].get<std::string>().empty()) return "\"key\" must be a key name";
        out.key = j["key"].get<std::string>();
        if (!j.contains("action") || !j["action"].is_string())
            return "a key action needs \"action\": \"down\" or \"up\"";
        value = j["action"].get<std::string>();
    } else {
        if (!j[member].is_string()) return std::string("\"") + member + "\" must be a string";
        value = j[member].get<std::string>();
        if (j.contains("action")) return "\"action\" belongs to key actions only";
    }
    // Both member and value must match, because "down" and "up" occur under "pointer" as well as
    // "key".
    auto name = std::find_if(std::begin(kNames), std::end(kNames), [&](const Name& n) {
        return member == std::string(n.member) && value == n.value;
    });
    if (name == std::end(kNames)) return std::string("unknown ") + member + " action \"" + value + "\"";
    out.kind = name->kind;

    bool world = j.contains("world"), screen = j.contains("screen");
    if (!IsPointer(out.kind)) {
        if (world || screen) return "only pointer actions have a position";
        return {};
    }
    // Equal flags mean that either both positions were given or neither was, and each case is an
    // error.
    if (world == screen) return "a pointer action needs one of \"world\" or \"screen\": [x, y]";
    const Json& p = j[world ? "world" : "screen"];
    if (!p.is_array() || p.size() != 2 || !IsCoordinate(p[0]) || !IsCoordinate(p[1]))
        return std::string("\"") + (world ? "world" : "screen") + "\" must be [x, y]";
    out.worldSpace = world;
    out.position = Vector2(p[0].get<float>(), p[1].get<float>());
    return {};
}

// Produces objects that ReadAction accepts for valid actions: Space pressed at 1.5 becomes "at"
// 1.5, "key" "Space" and "action" "down". The script index is not written, because reading assigns
// it again from the position in the array.
Json WriteAction(const InputAction& a) {
    if (a.kind == K::Press) return Json{{"at", a.at}, {"press", a.target}};
    // Each kind other than Press has a row in the table, so the result can be dereferenced without
    // a check against the end.
    auto name =
        std::find_if(std::begin(kNames), std::end(kNames), [&](const Name& n) { return n.kind == a.kind; });
    Json j = Json::object();
    j["at"] = a.at;
    if (IsKey(a.kind)) {
        j["key"] = a.key;
        j["action"] = name->value;
    } else {
        j[name->member] = name->value;
    }
    if (IsPointer(a.kind)) j[a.worldSpace ? "world" : "screen"] = Json::array({a.position.x, a.position.y});
    return j;
}

}  // namespace

// On success out holds the whole script; on failure it is empty and error says where reading
// stopped, so a caller never gets part of a script.
bool ReadInputScript(const std::string& path, std::vector<InputAction>& out, std::string& error) {
    out.clear();
    std::string text;
    if (!ReadFile(path, text)) {
        error = path + ": cannot open the input script";
        return false;
    }
    Json doc;
    std::string reason;
    if (!json::Parse(text, doc, reason)) {
        error = path + ": not valid JSON (" + reason + ")";
        return false;
    }
    if (!doc.is_array()) {
        error = path + ": an input script is a JSON array of actions";
        return false;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        InputAction action;
        std::string problem = ReadAction(doc[i], action);
        // Playback relies on this order. Equal times are allowed and keep their file order: 0.5,
        // 0.5, 0.4 fails at element [2].
        if (problem.empty() && !out.empty() && action.at < out.back().at)
            problem = "actions must be in time order (\"at\" goes back)";
        if (!problem.empty()) {
            error = path + ": [" + std::to_string(i) + "]: " + problem;
            out.clear();
            return false;
        }
        // Kept so that an error found during playback can point at the same element number as the
        // errors here.
        action.index = int(i);
        out.push_back(action);
    }
    return true;
}

bool WriteInputScript(const std::string& path, const std::vector<InputAction>& actions, std::string& error) {
    // One action a line keeps recordings readable and easy to edit into tests.
    std::ostringstream text;
    // The separator is written before each action, so no comma follows the last one. An empty list
    // comes out as [] on a single line.
    text << "[";
    for (size_t i = 0; i < actions.size(); ++i)
        text << (i ? ",\n  " : "\n  ") << WriteAction(actions[i]).dump();
    text << (actions.empty() ? "]\n" : "\n]\n");
    std::string line;
    if (!AtomicFile::Write(path, text.str(), &line)) {
        error = path + ": cannot write the recording (" + line + ")";
        return false;
    }
    return true;
}

}  // namespace engine
