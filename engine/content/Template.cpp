#include "engine/content/Template.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/content/ContentName.h"
#include "engine/content/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// A file as it was when read: a file changed on disk is read again by the next world that asks for it.
struct Stamp {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const std::string& file) {
    std::error_code ec;
    Stamp s;
    s.time = std::filesystem::last_write_time(file, ec);
    s.size = ec ? 0 : std::filesystem::file_size(file, ec);
    return s;
}

template <class T>
struct Cached {
    std::shared_ptr<const T> value;
    Stamp stamp;
    unsigned long checkedBy = 0;  // the world that last found the file unchanged
};

// Loaded resources by full file path, for the whole run: a scene load or a new world parses no file twice.
// Each world checks once that a file is unchanged before it takes the cached copy, so a world sees the
// files as they are when it starts.
struct ResourceCache {
    std::map<std::string, Cached<Template>> templates;
    std::map<std::string, Cached<Json>> records;
    std::set<std::string> loading;      // templates whose check is under way
    std::vector<std::string> addedNow;  // templates cached during the outermost load
};

ResourceCache& Cache() {
    static ResourceCache cache;
    return cache;
}

unsigned long CurrentWorld() {
    World* world = World::Current();
    return world ? world->Serial() : 0;
}

// The cached entry of a file when it is still as it was read; stale entries are dropped.
template <class T>
const Cached<T>* Fresh(std::map<std::string, Cached<T>>& cache, const std::string& full) {
    auto it = cache.find(full);
    if (it == cache.end()) return nullptr;
    unsigned long world = CurrentWorld();
    if (it->second.checkedBy == world && world != 0) return &it->second;
    if (StampOf(full) != it->second.stamp) {
        cache.erase(it);
        return nullptr;
    }
    it->second.checkedBy = world;
    return &it->second;
}

}  // namespace

Template::Template(std::string path, std::string file, std::unique_ptr<Json> root)
    : _path(std::move(path)), _file(std::move(file)), _root(std::move(root)) {}

Template::~Template() = default;

bool Template::Build(DetachedObjects& objects, std::string& error) const {
    ReadContext ctx(_file);
    size_t first = objects.size();
    ReadGuarded(ctx, [&] {
        GameObject* root = BuildObject(*_root, nullptr, ctx, objects);
        return root && ctx.ResolveReferences(root);
    });
    if (!ctx.Failed()) return true;
    error = ctx.ErrorLine();
    objects.resize(first);
    return false;
}

std::string Resources::ContentDir() {
    World* world = World::Current();
    if (world && !world->Options().contentDir.empty()) return world->Options().contentDir;
    return HEARTBOW_CONTENT_DIR;
}

std::string Resources::FileName(const std::string& path) {
    return "Resources/" + path + ".json";
}

std::string Resources::FullPath(const std::string& path) {
    return ContentDir() + "/" + FileName(path);
}

void Resources::ReportError(const std::string& line) {
    Log::Error(line);
}

bool Resources::Exists(const std::string& path) {
    if (!IsContentName(path)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(FullPath(path), ec);
}

TemplateLoad LoadTemplate(const std::string& path, bool nested) {
    ResourceCache& cache = Cache();
    std::string full = Resources::FullPath(path);
    TemplateLoad load;
    if (!IsContentName(path)) {
        load.failure = TemplateLoad::Missing;
        load.error = "'" + path + "' is not a resource path inside the content folder";
        return load;
    }
    if (const auto* cached = Fresh(cache.templates, full)) {
        if (nested && cache.loading.contains(full)) {
            load.failure = TemplateLoad::Cycle;
            load.error = "template '" + path + "' contains itself";
            return load;
        }
        load.result = cached->value;
        return load;
    }
    if (!Resources::Exists(path)) {
        load.failure = TemplateLoad::Missing;
        load.error = "no template '" + path + "' (" + Resources::FileName(path) + ")";
        return load;
    }
    Stamp stamp = StampOf(full);
    auto root = std::make_unique<Json>();
    if (!ParseContentFile(full, Resources::FileName(path), *root, load.error)) {
        load.failure = TemplateLoad::Broken;
        return load;
    }
    auto tmpl = std::make_shared<Template>(path, Resources::FileName(path), std::move(root));
    // Cached before the check so fields may name it while it is being checked.
    bool outermost = cache.loading.empty();
    cache.templates[full] = {tmpl, stamp, CurrentWorld()};
    cache.addedNow.push_back(full);
    cache.loading.insert(full);
    DetachedObjects trial;
    bool ok = tmpl->Build(trial, load.error);
    trial.clear();
    cache.loading.erase(full);
    if (!ok) {
        // Anything cached during this load may hold the broken template; drop it all.
        for (const auto& added : cache.addedNow)
            cache.templates.erase(added);
        cache.addedNow.clear();
        load.failure = TemplateLoad::Broken;
        return load;
    }
    if (outermost) cache.addedNow.clear();
    load.result = tmpl;
    return load;
}

std::shared_ptr<const Template> Resources::Load(const std::string& path) {
    TemplateLoad load = LoadTemplate(path, false);
    if (load.result) return load.result;
    bool missing = load.failure == TemplateLoad::Missing && IsContentName(path);
    Log::Error(missing ? FileName(path) + ": missing file" : load.error);
    return nullptr;
}

std::shared_ptr<const Json> Resources::LoadJson(const std::string& path) {
    std::string error;
    auto json = LoadJson(path, error);
    if (!json) Log::Error(error);
    return json;
}

std::shared_ptr<const Json> Resources::LoadJson(const std::string& path, std::string& error) {
    ResourceCache& cache = Cache();
    std::string full = FullPath(path);
    if (!IsContentName(path)) {
        error = "'" + path + "' is not a resource path inside the content folder";
        return nullptr;
    }
    if (const auto* cached = Fresh(cache.records, full)) return cached->value;
    Stamp stamp = StampOf(full);
    auto json = std::make_shared<Json>();
    if (!ParseContentFile(full, FileName(path), *json, error)) return nullptr;
    cache.records[full] = {json, stamp, CurrentWorld()};
    return json;
}

namespace {

// Copies one live object and its subtree, detached, pairing every original with its copy in map.
void CopyTree(const GameObject& original, Transform* parent, CloneMap& map, DetachedObjects& out,
              std::vector<std::pair<const Component*, Component*>>& components) {
    auto owned = GameObject::CreateDetached(original.Name);
    GameObject* go = owned.get();
    out.push_back(std::move(owned));
    go->Tag = original.Tag;
    go->SetLayer(original.Layer());
    go->SetActive(original.ActiveSelf());
    if (parent) go->transform().SetParent(parent, false);
    const Transform& from = original.transform();
    go->transform().SetLocalPosition(from.LocalPosition());
    go->transform().SetLocalRotation(from.LocalRotation());
    go->transform().SetLocalScale(from.LocalScale());
    map.Add(&original, go);
    map.Add(&from, &go->transform());
    for (const auto& c : original.Components()) {
        if (!c->IsAlive() || c.get() == &from) continue;
        const TypeInfo* info = TypeRegistry::Get().Find(c->TypeName());
        if (!info || !info->create) {
            Log::Error(Str("Instantiate: '", original.Name, "' has a component of an unregistered type (",
                           c->TypeName(), "); the copy goes without it"));
            continue;
        }
        Component* copy = go->AddComponent(info->create());
        copy->SetEnabled(c->Enabled());
        map.Add(c.get(), copy);
        components.emplace_back(c.get(), copy);
    }
    for (const Transform* child : from.Children())
        if (child->IsAlive()) CopyTree(child->gameObject(), &go->transform(), map, out, components);
}

DetachedObjects BuildCopy(const GameObject* original) {
    DetachedObjects objects;
    if (!original || !original->IsAlive()) {
        Log::Error("Instantiate: the original object no longer exists");
        return objects;
    }
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> components;
    CopyTree(*original, nullptr, map, objects, components);
    // Fields are copied once every copy exists, so references inside the tree can be redirected.
    for (auto [from, to] : components) {
        const TypeInfo* info = TypeRegistry::Get().Find(to->TypeName());
        info->CopyFields(info->instance(const_cast<Component*>(from)), info->instance(to), map);
    }
    return objects;
}

DetachedObjects BuildCopy(const std::shared_ptr<const Template>& original) {
    DetachedObjects objects;
    if (!original) {
        Log::Error("Instantiate: no template given");
        return objects;
    }
    std::string error;
    if (!original->Build(objects, error)) Log::Error(error);
    return objects;
}

// Joins a detached copy to the world under parent: the root's pose becomes local to the parent, or is
// replaced by the given world pose. Placed before joining, so Awake already sees the final pose.
GameObject* AdoptCopy(DetachedObjects objects, Transform* parent, const Vector3* position = nullptr,
                      const Quaternion* rotation = nullptr) {
    if (objects.empty()) return nullptr;
    Transform& root = objects.front()->transform();
    if (parent) root.SetParent(parent, false);
    if (position) root.SetPosition(*position);
    if (rotation) root.SetRotation(*rotation);
    return World::Get().Adopt(std::move(objects));
}

}  // namespace

GameObject* Instantiate(const std::shared_ptr<const Template>& original, Transform* parent) {
    return AdoptCopy(BuildCopy(original), parent);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& original, Vector3 position,
                        Quaternion rotation, Transform* parent) {
    return AdoptCopy(BuildCopy(original), parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return AdoptCopy(BuildCopy(original), parent);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return AdoptCopy(BuildCopy(original), parent, &position, &rotation);
}

}  // namespace engine
