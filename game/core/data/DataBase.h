#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "game/core/data/Data.h"

namespace game {
class Profile;
}

namespace game::data {

// The run's cache of static records: each record class loads once from "Data/<class name>" and every
// caller shares that copy.
class DataBase {
public:
    explicit DataBase(Profile& profile) : _profile(profile) {}

    // Empties the cache (start-up).
    void Init();

    // The cached record, loading it first; null with one error line when it is missing or broken.
    template <class T>
    T* LoadData() {
        std::string key = T::ClassName;
        if (auto* cached = GetData<T>()) return cached;
        auto record = std::make_unique<T>();
        if (!Read(key, [&record](const std::string& path) {
                return engine::Resources::LoadRecord(path, *record);
            }))
            return nullptr;
        T* result = record.get();
        Add(key, std::move(record));
        return result;
    }

    // The cached record or null; never loads.
    template <class T>
    T* GetData() const {
        auto it = _data.find(T::ClassName);
        return it == _data.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    template <class T>
    void UnLoadData() {
        _data.erase(T::ClassName);
    }

    Profile& GetProfile() { return _profile; }

private:
    bool Read(const std::string& key, const std::function<bool(const std::string& path)>& load);
    void Add(const std::string& key, std::unique_ptr<Data> record);

    Profile& _profile;
    std::vector<std::string> _datalist;
    std::map<std::string, std::unique_ptr<Data>> _data;
};

}  // namespace game::data
