/*
 * Reads JSON into C++ values and into the registered fields of components and structs, and reports
 * the first problem with its file and place. Text enters through json::Parse; TypeInfo::ReadFields
 * then matches members to fields, and each field's reader ends in a ReadValue overload that checks
 * kind and range before it stores. The shared ReadContext keeps the path, the error and the
 * references: a failing reader records its message and returns false, which its callers pass up.
 * References run last, through ResolveReferences, once their targets exist. A component type must
 * be in the TypeRegistry before content can name it.
 */
#include "engine/content/Reflection.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/content/JsonParser.h"
#include "engine/content/ObjectTree.h"
#include "engine/content/Template.h"

namespace engine {

ReadContext::ReadContext(std::string file) : _file(std::move(file)) {}

ReadContext::~ReadContext() = default;

std::string ReadContext::Path() const {
    if (_path.empty()) return "/";
    std::string out;
    for (const auto& key : _path)
        out += "/" + key;
    return out;
}

// The path is taken now, so this has to be called while the ReadScope of the faulty value is still
// alive.
bool ReadContext::Error(const std::string& message) {
    return Fail(_file + ": " + Path() + ": " + message);
}

bool ReadContext::Fail(const std::string& line) {
    // Callers on the way out may report again without hiding the cause. An empty line would not
    // count as a failure, since Failed() tests for text.
    if (_error.empty()) _error = line;
    return false;
}

void ReadContext::DeferReference(const std::string& path, Resolver resolve) {
    // Path() is stored now because the scopes are gone by the time the reference is resolved. The
    // resolver holds a reference to the field it fills, so the object with that field must stay
    // alive and in place until then.
    _deferred.push_back({path, Path(), std::move(resolve)});
}

bool ReadContext::Resolve(const std::function<GameObject*(const std::string&)>& find) {
    // The list is taken out first, so no reference runs twice, even when one fails and the rest
    // are dropped.
    auto deferred = std::move(_deferred);
    _deferred.clear();
    for (auto& d : deferred) {
        GameObject* target = find(d.path);
        if (!target) return Fail(_file + ": " + d.where + ": reference '" + d.path + "' names no object");
        if (!d.resolve(target))
            return Fail(_file + ": " + d.where + ": '" + d.path + "' has no component of the field's type");
    }
    return !Failed();
}

bool ReadContext::ResolveReferences(GameObject* root) {
    return Resolve([root](const std::string& path) -> GameObject* {
        if (path == ".") return root;
        Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    });
}

bool ReadContext::ResolveReferences(const std::vector<GameObject*>& roots) {
    return Resolve([&roots](const std::string& path) -> GameObject* {
        // For "Level/Archer/Bow" first is "Level" and the walk gets "Archer/Bow"; for "Level"
        // alone substr takes the whole text and the root itself is returned.
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (GameObject* root : roots) {
            if (root->Name != first) continue;
            if (slash == std::string::npos) return root;
            Transform* t = root->transform().Find(path.substr(slash + 1));
            return t ? &t->gameObject() : nullptr;
        }
        return nullptr;
    });
}

bool ReadGuarded(ReadContext& ctx, const std::function<bool()>& read) {
    try {
        return read() && !ctx.Failed();
    } catch (const Json::exception& e) {
        // The library's text starts with a tag such as "[json.exception.type_error.302] ", which
        // is cut off. Scopes opened inside read were already closed by the exception, so the path
        // is the one at the call.
        std::string what = e.what();
        size_t end = what.find("] ");
        return ctx.Error(end == std::string::npos ? what : what.substr(end + 2));
    }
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
// The pointer leads into j and holds until j changes. A member written as null is still found, so
// a null pointer means absent or not an object.
const Json* Member(const Json& j, const std::string& key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    if (j.is_object())
        for (const auto& item : j.items())
            keys.push_back(item.key());
    return keys;
}
std::string Dump(const Json& j) {
    return j.dump();
}

namespace {

// The deepest nesting of arrays and objects in the text, counted without recursion; stops past limit.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            // A stray closer can take depth below zero and hide later openers, but the parser
            // stops at that closer with an error.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool Parse(std::string_view text, Json& out, std::string& reason) {
    // The general parser would stop at a NUL byte as if the text ended there; no game file has one.
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
        std::string_view before = text.substr(0, nul);
        size_t line = 1 + size_t(std::count(before.begin(), before.end(), '\n'));
        size_t column = nul - (before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1) + 1;
        reason = "line " + std::to_string(line) + ", column " + std::to_string(column) +
                 ": malformed JSON: a NUL byte";
        out = nullptr;
        return false;
    }
    if (ParseQuickly(text, out)) return true;
    // out is unspecified after the quick reader declines, so it is reset before any return below.
    out = nullptr;
    if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
        reason = "malformed JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ..."
        std::string what = e.what();
        size_t at = what.find("line ");
        size_t colon = what.find(": ", at);
        if (at == std::string::npos || colon == std::string::npos)
            reason = "malformed JSON: " + what;
        else
            reason = what.substr(at, colon - at) + ": malformed JSON: " + what.substr(colon + 2);
    } catch (const Json::exception& e) {
        // A number too large for a double ("number overflow parsing '1e400'") and the like.
        std::string what = e.what();
        size_t end = what.find("] ");
        reason = "malformed JSON: " + (end == std::string::npos ? what : what.substr(end + 2));
    }
    out = nullptr;
    return false;
}
}  // namespace json

namespace {

bool Expected(const Json& j, const char* what, ReadContext& ctx) {
    return ctx.Error(std::string("expected ") + what + ", got " + (j.is_null() ? "null" : j.type_name()));
}

// A number as a float; a finite double beyond the float range would become infinite.
bool ToFloat(const Json& j, float& out) {
    double v = j.get<double>();
    // Written as a negated <= so that a NaN is refused too. 1e39 fails, as the largest float is
    // about 3.4e38.
    if (!(std::fabs(v) <= double(std::numeric_limits<float>::max()))) return false;
    out = float(v);
    return true;
}

bool OutOfRange(ReadContext& ctx) {
    return ctx.Error("number out of range");
}

// Reads a fixed-length list of numbers; minimum..maximum elements, the rest keep their value.
bool ReadNumbers(const Json& j, float* out, size_t minimum, size_t maximum, const char* what,
                 ReadContext& ctx) {
    // Length is checked before any write, so out needs room for maximum floats and no more. A bad
    // element can leave out partly filled; the callers pass a local array and copy it only on
    // success.
    if (!j.is_array() || j.size() < minimum || j.size() > maximum) return Expected(j, what, ctx);
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return Expected(j, what, ctx);
        if (!ToFloat(j[i], out[i])) return OutOfRange(ctx);
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ReadValue(const Json& j, bool& out, ReadContext& ctx) {
    if (!j.is_boolean()) return Expected(j, "true or false", ctx);
    out = j.get<bool>();
    return true;
}

bool ReadValue(const Json& j, long& out, ReadContext& ctx) {
    if (!j.is_number_integer()) return Expected(j, "an integer", ctx);
    // Integers that are not negative are stored unsigned, and one above the range of long would
    // turn negative in get<long>().
    if (j.is_number_unsigned() && j.get<unsigned long>() > (unsigned long)std::numeric_limits<long>::max())
        return ctx.Error("integer out of range");
    out = j.get<long>();
    return true;
}

bool ReadValue(const Json& j, int& out, ReadContext& ctx) {
    long v = 0;
    if (!ReadValue(j, v, ctx)) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return ctx.Error("integer out of range");
    out = int(v);
    return true;
}

bool ReadValue(const Json& j, double& out, ReadContext& ctx) {
    if (!j.is_number()) return Expected(j, "a number", ctx);
    out = j.get<double>();
    return true;
}

bool ReadValue(const Json& j, float& out, ReadContext& ctx) {
    if (!j.is_number()) return Expected(j, "a number", ctx);
    return ToFloat(j, out) || OutOfRange(ctx);
}

bool ReadValue(const Json& j, std::string& out, ReadContext& ctx) {
    if (!j.is_string()) return Expected(j, "a string", ctx);
    out = j.get<std::string>();
    return true;
}

bool ReadValue(const Json& j, Vector2& out, ReadContext& ctx) {
    float v[2] = {0.f, 0.f};
    if (!ReadNumbers(j, v, 2, 2, "[x, y]", ctx)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ReadValue(const Json& j, Vector3& out, ReadContext& ctx) {
    float v[3] = {0.f, 0.f, 0.f};
    if (!ReadNumbers(j, v, 2, 3, "[x, y] or [x, y, z]", ctx)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ReadValue(const Json& j, Quaternion& out, ReadContext& ctx) {
    if (j.is_number()) {
        float z = 0.f;
        if (!ToFloat(j, z)) return OutOfRange(ctx);
        out = Quaternion::Euler(0.f, 0.f, z);
        return true;
    }
    float v[3] = {0.f, 0.f, 0.f};
    if (!ReadNumbers(j, v, 3, 3, "an angle or Euler angles [x, y, z]", ctx)) return false;
    out = Quaternion::Euler(v[0], v[1], v[2]);
    return true;
}

bool ReadValue(const Json& j, Color& out, ReadContext& ctx) {
    const char* what = "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return Expected(j, what, ctx);
        uint32_t rgba = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            int d = HexDigit(s[i]);
            if (d < 0) return Expected(j, what, ctx);
            rgba = rgba << 4 | uint32_t(d);
        }
        // Six digits get a full alpha: "#ff8000" is read as 0xff8000 and becomes 0xff8000ff, the
        // form eight digits already have.
        if (s.size() == 7) rgba = rgba << 8 | 0xff;
        out = Color::FromHex(rgba);
        return true;
    }
    float v[4] = {1.f, 1.f, 1.f, 1.f};
    if (!ReadNumbers(j, v, 3, 4, what, ctx)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadValue(const Json& j, std::shared_ptr<const Template>& out, ReadContext& ctx) {
    std::string path;
    if (!ReadValue(j, path, ctx)) return false;
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    TemplateLoad load = LoadTemplate(path, false);
    // A broken template's error already names its own file and place, so it is kept whole; Error()
    // would put this file's path in front.
    if (load.failure == TemplateLoad::Broken) return ctx.Fail(load.error);
    if (!load.result) return ctx.Error(load.error);
    out = load.result;
    return true;
}

bool ReadValue(const Json& j, Ref<GameObject>& out, ReadContext& ctx) {
    std::string path;
    if (!ReadValue(j, path, ctx)) return false;
    out = nullptr;
    if (path.empty()) return true;
    ctx.DeferReference(path, [&out](GameObject* target) {
        out = target;
        return true;
    });
    return true;
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

// Use the reference before the next call: growing the vector may move the fields.
FieldInfo& TypeInfo::AddField(const char* field) {
    FieldInfo& f = fields.emplace_back();
    f.name = field;
    return f;
}

bool TypeInfo::ReadFields(void* instance, const Json& object, ReadContext& ctx,
                          const std::vector<std::string>& skip) const {
    if (!object.is_object()) return Expected(object, "an object", ctx);
    // The walk goes over the JSON members, not the fields, so a field the object leaves out keeps
    // its value. That is what lets an instance entry override single fields of a template's
    // component.
    for (const auto& item : object.items()) {
        if (std::find(skip.begin(), skip.end(), item.key()) != skip.end()) continue;
        ReadScope scope(ctx, item.key());
        const FieldInfo* field = FindField(item.key());
        if (!field && ctx.SkipsUnknownFields()) continue;
        if (!field)
            return ctx.Error("unknown field '" + item.key() + "'" + (name.empty() ? "" : " of " + name));
        if (!field->Read(instance, item.value(), ctx)) return false;
    }
    return true;
}

bool TypeInfo::CheckRequired(const Json& object, ReadContext& ctx) const {
    for (const auto& f : fields) {
        if (!f.required) continue;
        auto it = object.find(f.name);
        // The test looks at the JSON and not at the component, so a default value does not satisfy
        // it, while 0 or false counts as given.
        if (it == object.end() || (it->is_string() && it->get_ref<const std::string&>().empty()))
            return ctx.Error("missing required field '" + f.name + "' of " + name);
    }
    return true;
}

// map must already hold the copies of the whole tree: a reference to an object not yet added would
// keep pointing at the original.
void TypeInfo::CopyFields(const void* from, void* to, const CloneMap& map) const {
    for (const auto& f : fields)
        f.Copy(from, to, map);
}

TypeRegistry& TypeRegistry::Get() {
    // Built on the first call, so the static registrations in other .cpp files can run in any
    // order.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}

TypeInfo& TypeRegistry::Add(const std::string& name) {
    assert(!_types.contains(name) && "two types registered under one name");
    TypeInfo& info = _types[name];
    info.name = name;
    return info;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : _types)
        names.push_back(name);
    return names;
}

int ReadEnumName(const Json& j, const char* const* names, size_t count, ReadContext& ctx) {
    const std::string& name = j.get_ref<const std::string&>();
    std::string choices;
    for (size_t i = 0; i < count; ++i) {
        // The position becomes the enumeration's value, so names must follow the order of values
        // from 0. The match is exact: "circle" does not find "Circle".
        if (name == names[i]) return int(i);
        choices += (i ? ", " : "") + std::string(names[i]);
    }
    ctx.Error("unknown value '" + name + "' (one of " + choices + ")");
    return -1;
}

}  // namespace engine
