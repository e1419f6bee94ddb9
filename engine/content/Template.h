#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"

namespace engine {

// A parsed and checked object tree from content/Resources/<path>.json. It is a recipe: Instantiate builds
// live copies of it. Inside a template, reference paths start at the template's root object: "." is the
// root itself and "Body/Head" walks down from it through child names.
class Template {
public:
    Template(std::string path, std::string file, std::unique_ptr<Json> root);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Path() const { return _path; }  // "Game/Prefabs/Arrow"
    const std::string& File() const { return _file; }  // "Resources/Game/Prefabs/Arrow.json"
    const Json& Root() const { return *_root; }

    // Builds a detached copy and appends it to objects, parents first, with fields and references set.
    // False with one error line; objects is left as it was.
    bool Build(std::vector<std::unique_ptr<GameObject>>& objects, std::string& error) const;

private:
    std::string _path;
    std::string _file;
    std::unique_ptr<Json> _root;
};

// The game's authored resources by path. Templates and records are cached for the whole run, so a path
// loads once and every later load returns the same object (a file changed on disk is read again by the
// next world).
class Resources {
public:
    // Null with one error line when the file is missing or broken.
    static std::shared_ptr<const Template> Load(const std::string& path);
    // Whether content/Resources/<path>.json exists; never logs (for fallback chains).
    static bool Exists(const std::string& path);
    // A data record as JSON; null with one error line when missing or malformed.
    static std::shared_ptr<const Json> LoadJson(const std::string& path);
    // The same without logging: null with the error line in error.
    static std::shared_ptr<const Json> LoadJson(const std::string& path, std::string& error);
    // Reads a data record into a reflected struct; false with one error line.
    template <class T>
    static bool LoadRecord(const std::string& path, T& out) {
        auto json = LoadJson(path);
        if (!json) return false;
        ReadContext ctx(FileName(path));
        if (ReadGuarded(ctx, [&] { return ReadValue(*json, out, ctx); })) return true;
        ReportError(ctx.ErrorLine());
        return false;
    }

    // The content folder: WorldOptions::contentDir, else the one the game was built with.
    static std::string ContentDir();
    static std::string FileName(const std::string& path);  // "Resources/<path>.json", as errors name it
    static std::string FullPath(const std::string& path);  // ContentDir() + "/" + FileName(path)

private:
    static void ReportError(const std::string& line);
};

// Copies of templates and of live objects. The copy is built outside the world with every field and
// reference set, then joins it whole, so Awake anywhere in it sees the complete copy. With a parent
// the template's pose is local to it; the position and rotation given are in world space.
GameObject* Instantiate(const std::shared_ptr<const Template>& original, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const Template>& original, Vector3 position,
                        Quaternion rotation = Quaternion::Identity(), Transform* parent = nullptr);
// Clones a live object and its children: names, tags, layers, active flags, local poses, enabled flags
// and every registered field. References into the cloned tree point at the copy; others are kept.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Clones the object a component sits on and returns the matching component of the copy.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    auto kind = original->gameObject().template GetComponents<T>();
    size_t index = size_t(std::find(kind.begin(), kind.end(), original) - kind.begin());
    GameObject* copy = Instantiate(&original->gameObject(), parent);
    auto copies = copy ? copy->GetComponents<T>() : std::vector<T*>{};
    return index < copies.size() ? copies[index] : nullptr;
}

}  // namespace engine
