/*
 * Turns parsed JSON into trees of detached GameObjects, for scenes, single objects and template
 * instances. BuildObject is the recursive core: it creates an object or builds an instance, then
 * applies the object's own members, components and children, so that the file overrides what the
 * template set. New objects go into one DetachedObjects list that owns them, while functions hand
 * plain pointers around. The ReadContext carries the path, the first error and the unresolved
 * references, which wait until the tree stands because a path may name a later object. After a
 * failure the list may hold a half-built tree.
 */
#include "engine/content/ObjectTree.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/content/Template.h"
#include "engine/render/MeshData.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

bool ReadScale(const Json& j, Vector3& out, ReadContext& ctx) {
    if (j.is_number()) {
        float s = 1.f;
        if (!ReadValue(j, s, ctx)) return false;
        out = {s, s, s};
        return true;
    }
    // Two numbers have to be caught here: the Vector3 reader takes [2, 3] as well but leaves z at
    // 0, which would flatten the object. Here it becomes {2, 3, 1}.
    if (j.is_array() && j.size() == 2) {
        Vector2 v;
        if (!ReadValue(j, v, ctx)) return false;
        out = {v.x, v.y, 1.f};
        return true;
    }
    return ReadValue(j, out, ctx);
}

// Reads a value of type V and hands it to the object.
template <class V, class Apply>
bool ReadInto(const Json& j, GameObject& go, ReadContext& ctx, Apply apply) {
    V v{};
    if (!ReadValue(j, v, ctx)) return false;
    return apply(go, v, ctx);
}

// Numbers a float holds but no scene means (a scale of 1e20, a position of 4e9) would break the physics;
// they are refused where they are written.
constexpr float kMaxPosition = 1e5f;
constexpr float kMaxScale = 1e3f;
// The limit itself still passes, and the sign is ignored, so a scale of -2 is accepted. A NaN
// fails every comparison and is refused.
bool Sensible(Vector3 v, float limit) {
    return std::abs(v.x) <= limit && std::abs(v.y) <= limit && std::abs(v.z) <= limit;
}

struct ObjectMember {
    const char* name;
    bool (*read)(const Json& j, GameObject& go, ReadContext& ctx);
};

// The members an object or a template instance may set on its own object.
const ObjectMember kObjectMembers[] = {
    {"name", [](const Json& j, GameObject& go, ReadContext& ctx) { return ReadValue(j, go.Name, ctx); }},
    {"tag", [](const Json& j, GameObject& go, ReadContext& ctx) { return ReadValue(j, go.Tag, ctx); }},
    {"layer",
     [](const Json& j, GameObject& go, ReadContext& ctx) {
         return ReadInto<int>(j, go, ctx, [](GameObject& g, int layer, ReadContext& c) {
             if (layer < 0 || layer > 31)
                 return c.Error("layer " + std::to_string(layer) + " is not in 0-31");
             g.SetLayer(layer);
             return true;
         });
     }},
    {"active",
     [](const Json& j, GameObject& go, ReadContext& ctx) {
         return ReadInto<bool>(j, go, ctx, [](GameObject& g, bool active, ReadContext&) {
             g.SetActive(active);
             return true;
         });
     }},
    {"position",
     [](const Json& j, GameObject& go, ReadContext& ctx) {
         return ReadInto<Vector3>(j, go, ctx, [](GameObject& g, Vector3 p, ReadContext& c) {
             if (!Sensible(p, kMaxPosition)) return c.Error("a position beyond 1e5 is no place in a scene");
             g.transform().SetLocalPosition(p);
             return true;
         });
     }},
    {"rotation",
     [](const Json& j, GameObject& go, ReadContext& ctx) {
         return ReadInto<Quaternion>(j, go, ctx, [](GameObject& g, Quaternion q, ReadContext&) {
             g.transform().SetLocalRotation(q);
             return true;
         });
     }},
    {"scale",
     [](const Json& j, GameObject& go, ReadContext& ctx) {
         Vector3 s;
         if (!ReadScale(j, s, ctx)) return false;
         if (!Sensible(s, kMaxScale)) return ctx.Error("a scale beyond 1000 is no size in a scene");
         go.transform().SetLocalScale(s);
         return true;
     }},
};

// Null for a key outside the table. "template", "components" and "children" are not in it, so
// BuildObject has to pass over them before it asks.
const ObjectMember* FindObjectMember(const std::string& key) {
    for (const auto& m : kObjectMembers)
        if (key == m.name) return &m;
    return nullptr;
}

// The index-th component registered as type on go, or null.
Component* FindComponent(GameObject& go, const std::string& type, int index) {
    // index goes down only on a component of the right type, since && stops at the name otherwise.
    // With Body, Bow, Bow and index 1, the first Bow lowers it to 0 and the second is returned.
    for (const auto& c : go.Components())
        if (c->TypeName() == type && index-- == 0) return c.get();
    return nullptr;
}

bool ReadComponents(const Json& list, GameObject& go, ReadContext& ctx) {
    if (!list.is_array()) return ctx.Error("expected an array of components");
    // Counts the entries met so far for each type, starting at 0. With one Bow on a template's
    // root, a first Bow entry overrides it, and a second looks for index 1, finds none and adds a
    // component.
    std::map<std::string, int> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        ReadScope entryScope(ctx, std::to_string(i));
        const Json& entry = list[i];
        if (!entry.is_object()) return ctx.Error("expected a component object");
        const Json* typeJson = json::Member(entry, "type");
        if (!typeJson) return ctx.Error("component without \"type\"");
        std::string type;
        {
            // The inner block ends this scope before the fields are read; otherwise their errors
            // would be placed under "type".
            ReadScope typeScope(ctx, "type");
            if (!ReadValue(*typeJson, type, ctx)) return false;
        }
        const TypeInfo* info = TypeRegistry::Get().Find(type);
        if (!info || !info->create) {
            ReadScope typeScope(ctx, "type");
            return ctx.Error("unknown component type '" + type + "'");
        }
        Component* c = FindComponent(go, type, seen[type]++);
        bool added = !c;
        if (added) c = go.AddComponent(info->create());
        if (const Json* enabled = json::Member(entry, "enabled")) {
            ReadScope enabledScope(ctx, "enabled");
            bool on = true;
            if (!ReadValue(*enabled, on, ctx)) return false;
            c->SetEnabled(on);
        }
        // Both were handled above, and ReadFields would refuse them as unknown fields.
        static const std::vector<std::string> kNotFields{"type", "enabled"};
        // instance() turns the Component pointer into one to the registered type before it becomes
        // a void*, because the field readers cast it straight back to that type.
        if (!info->ReadFields(info->instance(c), entry, ctx, kNotFields)) return false;
        // A template's component carries what it needs; an instance's entry only overrides.
        if (added && !info->CheckRequired(entry, ctx)) return false;
    }
    return true;
}

GameObject* BuildInstance(const Json& pathJson, Transform* parent, ReadContext& ctx, DetachedObjects& out) {
    ReadScope scope(ctx, "template");
    std::string path;
    if (!ReadValue(pathJson, path, ctx)) return nullptr;
    TemplateLoad load = LoadTemplate(path, true);
    if (!load.result) {
        if (load.failure == TemplateLoad::Broken)
            ctx.Fail(load.error);
        else
            ctx.Error(load.error);
        return nullptr;
    }
    // out may already hold other objects, so the root is found by index: the first one Build
    // appends. An index also survives the list growing, which an iterator would not.
    size_t first = out.size();
    std::string error;
    if (!load.result->Build(out, error)) {
        ctx.Fail(error);
        return nullptr;
    }
    GameObject* root = out[first].get();
    if (parent) root->transform().SetParent(parent, false);
    return root;
}

}  // namespace

// fullPath is opened, while fileName only appears in messages. When the file cannot be read, out
// keeps its value; when it does not parse, out is null.
bool ParseContentFile(const std::string& fullPath, const std::string& fileName, Json& out,
                      std::string& error) {
    std::string text;
    if (!ReadFile(fullPath, text)) {
        error = fileName + ": missing file";
        return false;
    }
    std::string reason;
    if (!json::Parse(text, out, reason)) {
        error = fileName + ": " + reason;
        return false;
    }
    DropGeneratedByMarker(out);
    return true;
}

void DropGeneratedByMarker(Json& doc) {
    if (!doc.is_object()) return;
    auto marker = doc.find(kGeneratedByMember);
    if (marker != doc.end() && marker->is_string()) doc.erase(marker);
}

GameObject* BuildObject(const Json& object, Transform* parent, ReadContext& ctx, DetachedObjects& out) {
    if (!object.is_object()) {
        ctx.Error("expected an object");
        return nullptr;
    }
    GameObject* go = nullptr;
    if (const Json* path = json::Member(object, "template")) {
        go = BuildInstance(*path, parent, ctx, out);
        if (!go) return nullptr;
    } else {
        auto owned = GameObject::CreateDetached("GameObject");
        // The object stays at its address when the list grows, because only the unique_ptr moves,
        // so go remains valid through the recursion below.
        go = owned.get();
        if (parent) go->transform().SetParent(parent, false);
        out.push_back(std::move(owned));
    }
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        // These need a fixed order whatever their place in the file: the template came first, and
        // components and children follow after the loop.
        if (key == "template" || key == "components" || key == "children") continue;
        ReadScope scope(ctx, key);
        const ObjectMember* member = FindObjectMember(key);
        if (!member) {
            ctx.Error("unknown member '" + key + "'");
            return nullptr;
        }
        if (!member->read(item.value(), *go, ctx)) return nullptr;
    }
    if (const Json* components = json::Member(object, "components")) {
        ReadScope scope(ctx, "components");
        if (!ReadComponents(*components, *go, ctx)) return nullptr;
    }
    if (const Json* children = json::Member(object, "children")) {
        ReadScope scope(ctx, "children");
        if (!children->is_array()) {
            ctx.Error("expected an array of objects");
            return nullptr;
        }
        for (size_t i = 0; i < children->size(); ++i) {
            ReadScope childScope(ctx, std::to_string(i));
            if (!BuildObject((*children)[i], &go->transform(), ctx, out)) return nullptr;
        }
    }
    return go;
}

bool BuildSceneObjects(const Json& scene, ReadContext& ctx, DetachedObjects& out) {
    if (!scene.is_object()) return ctx.Error("expected a scene object with \"objects\"");
    for (const auto& item : scene.items())
        if (item.key() != "objects") {
            ReadScope scope(ctx, item.key());
            return ctx.Error("unknown member '" + item.key() + "'");
        }
    const Json* objects = json::Member(scene, "objects");
    if (!objects) return true;
    ReadScope scope(ctx, "objects");
    if (!objects->is_array()) return ctx.Error("expected an array of objects");
    // out also holds the descendants, so the roots are gathered apart: the first segment of a
    // reference must match a root, not a child with that name.
    std::vector<GameObject*> roots;
    for (size_t i = 0; i < objects->size(); ++i) {
        ReadScope rootScope(ctx, std::to_string(i));
        GameObject* root = BuildObject((*objects)[i], nullptr, ctx, out);
        if (!root) return false;
        roots.push_back(root);
    }
    return ctx.ResolveReferences(roots);
}

bool ValidateContentFile(const std::string& path, std::string& error) {
    Json doc;
    if (!ParseContentFile(path, path, doc, error)) return false;
    ReadContext ctx(path);
    // Meshes go first, since BuildObject would refuse "vertices" as an unknown member.
    if (MeshData::IsMeshDocument(doc)) {
        MeshData mesh;
        MeshData::Read(doc, mesh, ctx);
        error = ctx.ErrorLine();
        return !ctx.Failed();
    }
    DetachedObjects objects;
    ReadGuarded(ctx, [&] {
        if (json::Member(doc, "objects")) return BuildSceneObjects(doc, ctx, objects);
        GameObject* root = BuildObject(doc, nullptr, ctx, objects);
        return root && ctx.ResolveReferences(root);
    });
    // The verdict comes from ctx, so the result of ReadGuarded is not needed. Without an error the
    // line is empty, which clears error.
    error = ctx.ErrorLine();
    return !ctx.Failed();
}

}  // namespace engine
