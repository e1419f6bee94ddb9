#include "game/core/data/DataBase.h"

#include "engine/core/Log.h"

namespace game::data {

void DataBase::Init() {
    _datalist.clear();
    _data.clear();
}

bool DataBase::Read(const std::string& key, const std::function<bool(const std::string& path)>& load) {
    std::string path = "Data/" + key;
    if (!engine::Resources::Exists(path)) {
        engine::Log::Error("Cant find data " + key);
        return false;
    }
    return load(path);  // a broken file is reported by the loader, naming the file
}

void DataBase::Add(const std::string& key, std::unique_ptr<Data> record) {
    record->_id = key;
    Data& added = *record;
    _data[key] = std::move(record);
    added.Init(*this);
}

}  // namespace game::data
