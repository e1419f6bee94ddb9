#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {

using Json = nlohmann::ordered_json;

class Template;

// The state of reading one file: where we are inside it, the first error, and references to resolve once
// the whole tree exists. Readers report problems through Error(); the first one wins.
class ReadContext {
public:
    explicit ReadContext(std::string file);
    ~ReadContext();

    const std::string& File() const { return _file; }
    std::string Path() const;  // "/children/2/components/0/_speed"
    void Push(const std::string& key) { _path.push_back(key); }
    void Pop() { _path.pop_back(); }
    bool Error(const std::string& message);  // records "file: path: message"; always returns false
    bool Fail(const std::string& line);      // records a whole line from a nested file; returns false
    bool Failed() const { return !_error.empty(); }
    const std::string& ErrorLine() const { return _error; }
    // Stored data written by another version may carry members this one does not know: such a reader
    // skips them and keeps the rest. Authored content stays strict.
    void SetSkipUnknownFields(bool skip) { _skipUnknownFields = skip; }
    bool SkipsUnknownFields() const { return _skipUnknownFields; }

    // A reference written as an object path, or "" for none. The resolver gets the object the path names
    // (never null) and returns false when it lacks what the field needs.
    using Resolver = std::function<bool(GameObject* target)>;
    void DeferReference(const std::string& path, Resolver resolve);
    // Resolves every deferred reference against the tree built from a template: "." names the root,
    // "Child/Grandchild" walks down from it.
    bool ResolveReferences(GameObject* root);
    // The same against a scene: the first segment names one of the roots, "Level/Archer/Bow".
    bool ResolveReferences(const std::vector<GameObject*>& roots);

private:
    struct Deferred {
        std::string path;
        std::string where;
        Resolver resolve;
    };
    bool Resolve(const std::function<GameObject*(const std::string&)>& find);
    std::string _file;
    std::vector<std::string> _path;
    std::string _error;
    std::vector<Deferred> _deferred;
    bool _skipUnknownFields = false;
};

// Runs a reader at a file's boundary: a JSON error it did not foresee (a value of an unexpected kind or
// range) becomes the context's error line instead of an exception through the game.
bool ReadGuarded(ReadContext& ctx, const std::function<bool()>& read);

// Pushes one key for the duration of a scope.
class ReadScope {
public:
    ReadScope(ReadContext& ctx, const std::string& key) : _ctx(ctx) { _ctx.Push(key); }
    ~ReadScope() { _ctx.Pop(); }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    ReadContext& _ctx;
};

// Small accessors so headers can walk JSON without including the JSON library.
namespace json {
bool IsArray(const Json& j);
bool IsObject(const Json& j);
bool IsString(const Json& j);
size_t Size(const Json& j);
const Json& At(const Json& j, size_t i);
const Json* Member(const Json& j, const std::string& key);
std::vector<std::string> Keys(const Json& j);
std::string Dump(const Json& j);

// The deepest nesting of arrays and objects any of the game's files may use; the content needs about a
// quarter of it. Deeper text is refused before it is parsed, so no reader can recurse through the stack.
inline constexpr int kMaxDepth = 100;
// Parses a whole file's text. False with the reason, "line 3, column 5: malformed JSON: ..." when the
// place is known, else "malformed JSON: ..." (a number out of range, nesting too deep); out is then null.
bool Parse(std::string_view text, Json& out, std::string& reason);
}  // namespace json

// Value readers: each checks the JSON kind and reports a wrong one as an error.
bool ReadValue(const Json& j, bool& out, ReadContext& ctx);
bool ReadValue(const Json& j, int& out, ReadContext& ctx);
bool ReadValue(const Json& j, long& out, ReadContext& ctx);
bool ReadValue(const Json& j, float& out, ReadContext& ctx);
bool ReadValue(const Json& j, double& out, ReadContext& ctx);
bool ReadValue(const Json& j, std::string& out, ReadContext& ctx);
bool ReadValue(const Json& j, Vector2& out, ReadContext& ctx);     // [x, y]
bool ReadValue(const Json& j, Vector3& out, ReadContext& ctx);     // [x, y] or [x, y, z]
bool ReadValue(const Json& j, Quaternion& out, ReadContext& ctx);  // Euler degrees [x, y, z] or a number (z)
bool ReadValue(const Json& j, Color& out,
               ReadContext& ctx);  // "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1
bool ReadValue(const Json& j, std::shared_ptr<const Template>& out, ReadContext& ctx);  // resource path
bool ReadValue(const Json& j, Ref<GameObject>& out, ReadContext& ctx);  // object path in the same file

// Names of an enumeration's values in order, for content written by hand ("Circle" rather than 1).
// Declare them with ENGINE_ENUM_NAMES next to the enumeration; a value may then be a name or a number.
template <class T>
struct EnumNames;

template <class T>
concept NamedEnum = requires {
    EnumNames<T>::Names;
};

// The index of name in names, or -1 (and an error naming the choices).
int ReadEnumName(const Json& j, const char* const* names, size_t count, ReadContext& ctx);

template <class T>
requires std::is_enum_v<T>
bool ReadValue(const Json& j, T& out, ReadContext& ctx) {
    if constexpr (NamedEnum<T>) {
        if (json::IsString(j)) {
            int index = ReadEnumName(j, std::data(EnumNames<T>::Names), std::size(EnumNames<T>::Names), ctx);
            if (index < 0) return false;
            out = T(index);
            return true;
        }
    }
    int v = 0;
    if (!ReadValue(j, v, ctx)) return false;
    if constexpr (NamedEnum<T>) {
        if (v < 0 || size_t(v) >= std::size(EnumNames<T>::Names))
            return ctx.Error("value " + std::to_string(v) + " is not in 0-" +
                             std::to_string(std::size(EnumNames<T>::Names) - 1));
    }
    out = T(v);
    return true;
}

// A reference to a component on the object at the given path; the first component of type T there.
template <class T>
bool ReadValue(const Json& j, Ref<T>& out, ReadContext& ctx) requires(!std::is_same_v<T, GameObject>) {
    std::string path;
    if (!ReadValue(j, path, ctx)) return false;
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    ctx.DeferReference(path, [&out](GameObject* target) {
        T* c = target ? target->GetComponent<T>() : nullptr;
        out = c;
        return c != nullptr;
    });
    return true;
}

template <class T>
bool ReadValue(const Json& j, std::vector<T>& out, ReadContext& ctx);

template <class T>
class TypeBuilder;

// Pairs each object and component of an original tree with its copy while a live tree is cloned, so
// references inside the tree point into the copy and references outside it stay as they are.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { _copies[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = _copies.find(original);
        return it == _copies.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

// Field copiers for cloning: plain values are assigned; references are redirected through the map.
template <class T>
void CopyValue(const T& from, T& to, const CloneMap&) {
    to = from;
}

template <class T>
void CopyValue(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
    T* target = from.Get();
    const Object* original = nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
        original = target;
    else
        original = dynamic_cast<const Object*>(target);
    Object* copy = original ? map.Find(original) : nullptr;
    to = copy ? dynamic_cast<T*>(copy) : target;
}

template <class T>
void CopyValue(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i)
        CopyValue(from[i], to[i], map);
}

// Plain structs with a static Reflect(builder) read as JSON objects, member by member.
template <class T>
concept Reflectable = requires(TypeBuilder<T>& b) {
    T::Reflect(b);
};

template <Reflectable T>
requires(!std::is_base_of_v<Component, T>) bool ReadValue(const Json& j, T& out, ReadContext& ctx);

template <class T>
bool ReadValue(const Json& j, std::vector<T>& out, ReadContext& ctx) {
    if (!json::IsArray(j)) return ctx.Error("expected an array");
    out.clear();
    out.resize(json::Size(j));
    for (size_t i = 0; i < out.size(); ++i) {
        ReadScope scope(ctx, std::to_string(i));
        if (!ReadValue(json::At(j, i), out[i], ctx)) return false;
    }
    return true;
}

// One editor field: its name in content, how to read it into an instance and how to copy it to a clone.
// The member is kept as the bytes of a pointer to member, and the two functions (one per type and member
// type, shared by all such fields) know its type: plain function pointers rather than closures keep every
// field from costing its own code and type information in the binary.
struct FieldInfo {
    std::string name;
    bool (*read)(const FieldInfo& field, void* instance, const Json& value, ReadContext& ctx) = nullptr;
    void (*copy)(const FieldInfo& field, const void* from, void* to, const CloneMap& map) = nullptr;
    unsigned char member[sizeof(void*) * 2] = {};
    bool required = false;  // a component added by a file must set it (to something, not "")

    bool Read(void* instance, const Json& value, ReadContext& ctx) const {
        return read(*this, instance, value, ctx);
    }
    void Copy(const void* from, void* to, const CloneMap& map) const { copy(*this, from, to, map); }
};

// A registered type: components can be created by name; structs only read.
struct TypeInfo {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;  // null for plain structs
    void* (*instance)(Component*) = nullptr;           // the component as the registered type
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(const std::string& field) const;
    FieldInfo& AddField(const char* field);
    // Reads every member of the JSON object into instance; unknown members are errors.
    bool ReadFields(void* instance, const Json& object, ReadContext& ctx,
                    const std::vector<std::string>& skip = {}) const;
    void CopyFields(const void* from, void* to, const CloneMap& map) const;
    // An error for the first required field the JSON object leaves out or sets to "".
    bool CheckRequired(const Json& object, ReadContext& ctx) const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}
    template <class M, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(const char* name, M C::*member) {
        FieldInfo& field = _info.AddField(name);
        M T::*own = member;
        static_assert(sizeof own <= sizeof field.member);
        std::memcpy(field.member, &own, sizeof own);
        field.read = &ReadMember<M>;
        field.copy = &CopyMember<M>;
        return *this;
    }
    // Marks the field declared last as one the content must set: a file that adds the component without
    // it is refused (an archer without its bow could never shoot).
    TypeBuilder& Required() {
        _info.fields.back().required = true;
        return *this;
    }

private:
    template <class M>
    static M T::*Member(const FieldInfo& field) {
        M T::*member;
        std::memcpy(&member, field.member, sizeof member);
        return member;
    }
    template <class M>
    static bool ReadMember(const FieldInfo& field, void* instance, const Json& value, ReadContext& ctx) {
        return ReadValue(value, static_cast<T*>(instance)->*Member<M>(field), ctx);
    }
    template <class M>
    static void CopyMember(const FieldInfo& field, const void* from, void* to, const CloneMap& map) {
        auto member = Member<M>(field);
        CopyValue(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, map);
    }

    TypeInfo& _info;
};

// All component types and structs the content may name.
class TypeRegistry {
public:
    static TypeRegistry& Get();
    const TypeInfo* Find(const std::string& name) const;
    TypeInfo& Add(const std::string& name);
    std::vector<std::string> Names() const;

    template <class T>
    static bool RegisterComponent(const char* name) {
        TypeInfo& info = Get().Add(name);
        info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        info.instance = [](Component* c) -> void* { return static_cast<T*>(c); };
        TypeBuilder<T> b(info);
        if constexpr (Reflectable<T>) T::Reflect(b);
        return true;
    }
    template <class T>
    static const TypeInfo& StructInfo() {
        static TypeInfo info = [] {
            TypeInfo i;
            TypeBuilder<T> b(i);
            T::Reflect(b);
            return i;
        }();
        return info;
    }

private:
    std::map<std::string, TypeInfo> _types;
};

template <Reflectable T>
requires(!std::is_base_of_v<Component, T>) bool ReadValue(const Json& j, T& out, ReadContext& ctx) {
    if (!json::IsObject(j)) return ctx.Error("expected an object");
    return TypeRegistry::StructInfo<T>().ReadFields(&out, j, ctx);
}

template <Reflectable T>
requires(!std::is_base_of_v<Component, T>) void CopyValue(const T& from, T& to, const CloneMap& map) {
    to = from;
    TypeRegistry::StructInfo<T>().CopyFields(&from, &to, map);
}

}  // namespace engine

// Registers a component type under its class name. Put it in the type's .cpp, inside its namespace, and
// give the class a TypeName() override via ENGINE_COMPONENT(Type) in its declaration.
#define ENGINE_REGISTER_COMPONENT(Type)                     \
    [[maybe_unused]] static const bool kRegistered_##Type = \
        ::engine::TypeRegistry::RegisterComponent<Type>(#Type)

// ENGINE_ENUM_NAMES(engine::SpriteShape, "Box", "Circle", ...) at namespace scope, outside any namespace.
#define ENGINE_ENUM_NAMES(Type, ...)                          \
    template <>                                               \
    struct engine::EnumNames<Type> {                          \
        static constexpr const char* Names[] = {__VA_ARGS__}; \
    }

#define ENGINE_COMPONENT(Type)                      \
    const char* TypeName() const override {         \
        return #Type;                               \
    }                                               \
    static constexpr const char* StaticTypeName() { \
        return #Type;                               \
    }
