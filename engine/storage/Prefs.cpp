/*
 * Keeps string settings in a map in memory and moves them to and from one JSON file as a whole.
 * The constructor loads the file; getters and setters then touch only the map until Save
 * serialises all of it. Numbers and booleans pass through GetString and SetString as text. Load
 * and Save go through the current world's save writer when there is one, and straight to the file
 * otherwise.
 */
#include "engine/storage/Prefs.h"

#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/content/Reflection.h"
#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

namespace {

template <class T>
bool Parse(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = FromChars(text.data(), end, out);
    // The number must use up the whole text: "12px" stops before the end and is refused.
    return ec == std::errc() && ptr == end && !text.empty();
}

template <class T>
std::string Format(T value) {
    char buffer[64];
    auto [ptr, ec] = ToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ptr);
}

}  // namespace

Prefs::Prefs(World&) : _file(DataFolder() + "/prefs.json") {
    Load();
}

Prefs& Prefs::Get() {
    return World::Get().GetSystem<Prefs>();
}

void Prefs::Load() {
    std::string text;
    std::error_code ec;
    bool read = SaveWriter::Current() ? SaveWriter::Current()->Read(_file, text)
                                      : ReadFile(_file, text, AtomicFile::kMaxSaveSize);
    // No file is the normal first run. One that exists but cannot be read, such as one over
    // kMaxSaveSize, goes on to be treated as damaged.
    if (!read && !std::filesystem::exists(_file, ec)) return;
    Json doc;
    std::string reason;
    // One value that is not a string condemns the whole file, and _values is filled only after
    // this check, so a damaged file never loads in part.
    bool valid = json::Parse(text, doc, reason) && doc.is_object();
    for (auto it = doc.begin(); valid && it != doc.end(); ++it)
        valid = it->is_string();
    if (!valid) {
        // Kept aside, so the next save starts a new file instead of writing over the old one.
        std::filesystem::rename(_file, _file + ".bad", ec);
        Log::Error(
            Str(_file, ": damaged preferences, starting empty", ec ? "" : " (kept as prefs.json.bad)"));
        return;
    }
    for (const auto& [key, value] : doc.items())
        _values[key] = value.get<std::string>();
}

bool Prefs::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : _values)
        doc[key] = value;
    if (auto* writer = SaveWriter::Current()) {
        // This only queues the file: a true result means that no failure is known yet, not that
        // the bytes are on the disk.
        writer->Write(_file, doc.dump());
        return !writer->Failed();
    }
    return AtomicFile::Write(_file, doc.dump());
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    int v = 0;
    return Parse(GetString(key), v) ? v : fallback;
}

void Prefs::SetInt(const std::string& key, int value) {
    SetString(key, Format(value));
}

float Prefs::GetFloat(const std::string& key, float fallback) const {
    float v = 0.f;
    return Parse(GetString(key), v) ? v : fallback;
}

void Prefs::SetFloat(const std::string& key, float value) {
    SetString(key, Format(value));
}

bool Prefs::GetBool(const std::string& key, bool fallback) const {
    // Only the exact words count; "1" or "True" gives the fallback.
    std::string v = GetString(key);
    if (v == "true") return true;
    if (v == "false") return false;
    return fallback;
}

void Prefs::SetBool(const std::string& key, bool value) {
    SetString(key, value ? "true" : "false");
}

}  // namespace engine
