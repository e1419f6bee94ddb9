#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace game::data {

class DataBase;

// The base of every static record: an asset whose name is its Id. Init runs once, right after loading.
class Data {
public:
    virtual ~Data() = default;
    virtual void Init(DataBase&) {}
    const std::string& Id() const { return _id; }

protected:
    friend class DataBase;
    std::string _id;
};

// The resource path when that resource exists, else the fallback path (missing art falls back to a
// named default).
std::string ExistingOr(const std::string& path, const std::string& fallback);

// The first record of the list with that Id, or null.
template <class T>
const T* FindById(const std::vector<T>& list, const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(), [&id](const T& r) { return r.Id() == id; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace game::data
