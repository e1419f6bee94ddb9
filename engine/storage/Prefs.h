#pragma once

#include <map>
#include <string>

#include "engine/core/World.h"

namespace engine {

// The persistent preference store: string keys to string values, kept in <data folder>/prefs.json as
// one JSON object. It is read when the world first asks for it; changes stay in memory until Save, which
// hands the file to the world's save writer. A damaged file reads as empty (one error line) and is kept
// aside as prefs.json.bad.
class Prefs : public Subsystem {
public:
    explicit Prefs(World& world);
    static Prefs& Get();  // the running world's store

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const { return _values.contains(key); }
    void DeleteKey(const std::string& key) { _values.erase(key); }
    void DeleteAll() { _values.clear(); }
    bool Save();  // false when saves are failing (the writer says why)

    // Typed values are stored as text; a value that does not parse reads as the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float fallback = 0.f) const;
    void SetFloat(const std::string& key, float value);
    bool GetBool(const std::string& key, bool fallback = false) const;  // "true" or "false"
    void SetBool(const std::string& key, bool value);

    const std::string& FilePath() const { return _file; }

private:
    void Load();

    std::string _file;
    std::map<std::string, std::string> _values;
};

}  // namespace engine
