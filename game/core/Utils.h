#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace engine {
class Canvas;
}

namespace game {

using engine::Json;

// Building blocks of the one JSON configuration; defined beside the JSON library so headers stay light.
namespace jsonout {
void Set(Json& j, bool v);
void Set(Json& j, int v);
void Set(Json& j, float v);  // in its shortest form: 0.1 stays 0.1
void Set(Json& j, const std::string& v);
void MakeArray(Json& j);
void MakeObject(Json& j);
Json& Append(Json& array);
Json& Member(Json& object, const std::string& name);
}  // namespace jsonout

// Writing values in the game's JSON form: records member by member in declaration order (their Reflect
// lists the members), enumerations as integers, dictionaries as objects keyed by their keys.
inline void WriteValue(Json& j, bool v) {
    jsonout::Set(j, v);
}
inline void WriteValue(Json& j, int v) {
    jsonout::Set(j, v);
}
inline void WriteValue(Json& j, float v) {
    jsonout::Set(j, v);
}
inline void WriteValue(Json& j, const std::string& v) {
    jsonout::Set(j, v);
}

template <class T>
requires std::is_enum_v<T>
void WriteValue(Json& j, T v) {
    jsonout::Set(j, int(v));
}

template <class T>
void WriteValue(Json& j, const std::vector<T>& list);
template <class T>
void WriteValue(Json& j, const std::map<std::string, T>& dictionary);
template <engine::Reflectable T>
void WriteValue(Json& j, const T& record);

template <class T>
void WriteValue(Json& j, const std::vector<T>& list) {
    jsonout::MakeArray(j);
    for (const auto& item : list)
        WriteValue(jsonout::Append(j), item);
}

template <class T>
void WriteValue(Json& j, const std::map<std::string, T>& dictionary) {
    jsonout::MakeObject(j);
    for (const auto& [key, value] : dictionary)
        WriteValue(jsonout::Member(j, key), value);
}

// Walks a record's Reflect list, writing each member under its name.
template <class T>
class JsonWriteBuilder {
public:
    JsonWriteBuilder(Json& j, const T& record) : _j(j), _record(record) {}
    template <class M, class C>
    requires std::is_base_of_v<C, T> JsonWriteBuilder& Field(const char* name, M C::*member) {
        WriteValue(jsonout::Member(_j, name), _record.*member);
        return *this;
    }

private:
    Json& _j;
    const T& _record;
};

template <engine::Reflectable T>
void WriteValue(Json& j, const T& record) {
    jsonout::MakeObject(j);
    JsonWriteBuilder<T> b(j, record);
    T::Reflect(b);
}

// Reading: the engine's readers, plus dictionaries, which only the profile stores.
template <class T>
bool ReadJsonValue(const Json& j, T& out, engine::ReadContext& ctx) {
    return engine::ReadValue(j, out, ctx);
}

template <class T>
bool ReadJsonValue(const Json& j, std::map<std::string, T>& out, engine::ReadContext& ctx) {
    if (!engine::json::IsObject(j)) return ctx.Error("expected an object");
    out.clear();
    for (const auto& key : engine::json::Keys(j)) {
        engine::ReadScope scope(ctx, key);
        if (!ReadJsonValue(*engine::json::Member(j, key), out[key], ctx)) return false;
    }
    return true;
}

// Shared operations of the game: random picks, turning in the screen plane, children, layers, and
// the one JSON configuration that every stored value uses.
class Utils {
public:
    template <class T>
    static const T& RandomElement(const std::vector<T>& list) {
        assert(!list.empty());
        return list[size_t(engine::Random::Range(0, int(list.size())))];
    }

    // Fisher-Yates from the back, with the game's one generator so seeded runs repeat.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (int i = int(list.size()) - 1; i > 0; --i) {
            int j = engine::Random::Range(0, i + 1);
            std::swap(list[size_t(i)], list[size_t(j)]);
        }
    }

    // Replace the world rotation so the object's x axis points at (or away from) the point.
    static void RotateZ(engine::Transform& object, engine::Vector3 point);
    static void RotateReverseZ(engine::Transform& object, engine::Vector3 point);
    static void RotateZExtraOffset(engine::Transform& object, engine::Vector3 point, float offset);

    // A world point as the world position of a UI element on the canvas that sits over it on screen (through
    // the main camera, then the canvas's own camera); the point itself without a main camera.
    static engine::Vector3 WorldToUISpace(const engine::Canvas& canvas, engine::Vector3 worldPoint);
    // The object tagged "UiCamera" that has a camera, else the main camera's object; none without either.
    static engine::GameObject* FindUiCamera();

    // Children disappear at the end of the frame.
    static void ClearChildObjects(engine::Transform& parent);
    static void SetLayerToAll(engine::GameObject& object, int layer);
    // The child at index, or null when the template has fewer children (authored content may be short).
    static engine::GameObject* GetChildObject(const engine::Transform* parent, int index);

    // A copy of the template and its component T; null when the template or the component is missing.
    template <class T>
    static T* SpawnPrefabOfInstance(const std::shared_ptr<const engine::Template>& original) {
        engine::GameObject* copy = original ? engine::Instantiate(original) : nullptr;
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    enum class Formatting { None, Indented };

    template <class T>
    static std::string ToJson(const T& value, Formatting formatting = Formatting::None) {
        return Dump([&value](Json& j) { WriteValue(j, value); }, formatting);
    }

    // False with the reason in error when the text is not JSON or not a T; out is then unspecified.
    template <class T>
    static bool FromJson(const std::string& text, T& out, std::string& error,
                         const std::string& source = "") {
        return Parse(
            text, source,
            [&out](const Json& j, engine::ReadContext& ctx) { return ReadJsonValue(j, out, ctx); }, error);
    }

    // The readable entries of a JSON array, when a strict read of the whole list failed; false (and out
    // untouched) when the text is no array at all or for values that are not lists.
    template <class T>
    static bool FromJsonEntries(const std::string& text, T& out, const std::string& source) {
        if constexpr (IsList<T>::value) {
            out.clear();  // a strict read that failed may have left some entries
            return ParseEntries(text, source, [&out](const Json& item, engine::ReadContext& ctx) {
                typename T::value_type value{};
                if (!ReadJsonValue(item, value, ctx)) return false;
                out.push_back(std::move(value));
                return true;
            });
        } else {
            (void)text, (void)out, (void)source;
            return false;
        }
    }

private:
    template <class T>
    struct IsList : std::false_type {};
    template <class T>
    struct IsList<std::vector<T>> : std::true_type {};
    static bool ParseEntries(const std::string& text, const std::string& source,
                             const std::function<bool(const Json&, engine::ReadContext&)>& read);
    static std::string Dump(const std::function<void(Json&)>& write, Formatting formatting);
    static bool Parse(const std::string& text, const std::string& source,
                      const std::function<bool(const Json&, engine::ReadContext&)>& read, std::string& error);
};

}  // namespace game
