// Temporary until the content loader lands: the registry and the plain value readers, enough for components
// to register their fields and for settings to be read. Templates and colours come with the loader.
#include "engine/content/Reflection.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

ReadContext::ReadContext(std::string file) : _file(std::move(file)) {}
ReadContext::~ReadContext() = default;

std::string ReadContext::Path() const {
    std::string p;
    for (auto& key : _path)
        p += "/" + key;
    return p;
}

bool ReadContext::Error(const std::string& message) {
    if (_error.empty()) _error = _file + ": " + (Path().empty() ? "/" : Path()) + ": " + message;
    return false;
}

void ReadContext::DeferReference(const std::string& path, Resolver resolve) {
    _deferred.push_back({path, Path(), std::move(resolve)});
}

bool ReadContext::ResolveReferences(GameObject* root) {
    for (auto& d : _deferred) {
        Transform* t = root ? root->transform().Find(d.path) : nullptr;
        if (!d.resolve(t ? &t->gameObject() : nullptr)) {
            if (_error.empty()) _error = _file + ": " + d.where + ": nothing at '" + d.path + "'";
            return false;
        }
    }
    _deferred.clear();
    return true;
}

namespace json {
bool IsArray(const Json& j) {
    return j.is_array();
}
bool IsObject(const Json& j) {
    return j.is_object();
}
bool IsString(const Json& j) {
    return j.is_string();
}
size_t Size(const Json& j) {
    return j.size();
}
const Json& At(const Json& j, size_t i) {
    return j.at(i);
}
const Json* Member(const Json& j, const std::string& key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it)
            keys.push_back(it.key());
    return keys;
}
std::string Dump(const Json& j) {
    return j.dump();
}
}  // namespace json

bool ReadValue(const Json& j, bool& out, ReadContext& ctx) {
    if (!j.is_boolean()) return ctx.Error("expected true or false");
    out = j.get<bool>();
    return true;
}

bool ReadValue(const Json& j, int& out, ReadContext& ctx) {
    if (!j.is_number_integer()) return ctx.Error("expected an integer");
    out = j.get<int>();
    return true;
}

bool ReadValue(const Json& j, long& out, ReadContext& ctx) {
    if (!j.is_number_integer()) return ctx.Error("expected an integer");
    out = j.get<long>();
    return true;
}

bool ReadValue(const Json& j, float& out, ReadContext& ctx) {
    if (!j.is_number()) return ctx.Error("expected a number");
    out = j.get<float>();
    return true;
}

bool ReadValue(const Json& j, double& out, ReadContext& ctx) {
    if (!j.is_number()) return ctx.Error("expected a number");
    out = j.get<double>();
    return true;
}

bool ReadValue(const Json& j, std::string& out, ReadContext& ctx) {
    if (!j.is_string()) return ctx.Error("expected a string");
    out = j.get<std::string>();
    return true;
}

bool ReadValue(const Json& j, Vector2& out, ReadContext& ctx) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        return ctx.Error("expected [x, y]");
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

bool ReadValue(const Json& j, Vector3& out, ReadContext& ctx) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return ctx.Error("expected [x, y] or [x, y, z]");
    for (auto& v : j)
        if (!v.is_number()) return ctx.Error("expected [x, y] or [x, y, z]");
    out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
    return true;
}

bool ReadValue(const Json& j, Quaternion& out, ReadContext& ctx) {
    if (j.is_number()) {
        out = Quaternion::Euler(0.f, 0.f, j.get<float>());
        return true;
    }
    Vector3 euler;
    if (!ReadValue(j, euler, ctx)) return false;
    out = Quaternion::Euler(euler);
    return true;
}

bool ReadValue(const Json& j, Ref<GameObject>& out, ReadContext& ctx) {
    std::string path;
    if (!ReadValue(j, path, ctx)) return false;
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    ctx.DeferReference(path, [&out](GameObject* target) {
        out = target;
        return target != nullptr;
    });
    return true;
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

bool TypeInfo::ReadFields(void* instance, const Json& object, ReadContext& ctx,
                          const std::vector<std::string>& skip) const {
    if (!object.is_object()) return ctx.Error("expected an object");
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(skip.begin(), skip.end(), it.key()) != skip.end()) continue;
        const FieldInfo* field = FindField(it.key());
        if (!field) return ctx.Error("unknown field '" + it.key() + "' of " + name);
        ReadScope scope(ctx, it.key());
        if (!field->read(instance, it.value(), ctx)) return false;
    }
    return true;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}

TypeInfo& TypeRegistry::Add(const std::string& name) {
    TypeInfo& info = _types[name];
    info.name = name;
    return info;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [name, info] : _types)
        names.push_back(name);
    return names;
}

}  // namespace engine
