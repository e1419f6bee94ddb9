#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"

namespace engine {

// Reading object trees from content files, shared by scenes, templates and the content check.
//
// An object: { "name", "tag", "layer", "active", "position", "rotation", "scale",
//              "components": [ { "type": "Bow", "enabled": false, "_field": value, ... } ],
//              "children": [ objects ] }
// or a template instance: { "template": "Game/Prefabs/Archer", then any of the members above }. The
// instance's own members override the template root's; each component entry overrides the fields of the
// template root's component of that type (the second entry of a type the second such component, and so
// on), or adds the component when the root has no such one; children are added after the template's.
// A reference field holds an object path, resolved once the file's whole tree is built: in a scene the
// first segment names a root object ("Level/Archer/Bow"); in a template "." is the template's root and
// other paths walk down from it ("Body/Head"). The first object of a name wins. Paths in a file resolve
// in that file's tree, so a scene can point into a template instance and an instance's overrides use
// the scene's paths.

class Template;
using DetachedObjects = std::vector<std::unique_ptr<GameObject>>;

// The root member a generated content file starts with, naming the tool that wrote it
// ("generatedBy": "tools/citygen/generate.py"). The game has no use for it.
inline constexpr const char* kGeneratedByMember = "generatedBy";

// Drops that marker from a parsed file's root when it is a string (as every content file is read).
void DropGeneratedByMarker(Json& doc);

// Reads and parses a content file; false with "<file>: missing file" or the parse error and its position.
// The generator's marker is dropped, so every reader of content ignores it while an unknown member
// anywhere else, or a marker that is not a string, stays an error.
bool ParseContentFile(const std::string& fullPath, const std::string& fileName, Json& out,
                      std::string& error);

// Builds one object and its subtree detached under parent, appending each object (parents first).
GameObject* BuildObject(const Json& object, Transform* parent, ReadContext& ctx, DetachedObjects& out);

// Builds the roots of a scene document { "objects": [ ... ] } and resolves its references.
bool BuildSceneObjects(const Json& scene, ReadContext& ctx, DetachedObjects& out);

// The outcome of loading a template by path. A template may name other templates in fields (even itself,
// through a field) but may not contain itself as a child.
struct TemplateLoad {
    enum Failure { None, Missing, Cycle, Broken };
    std::shared_ptr<const Template> result;
    Failure failure = None;
    std::string error;  // a message to place at the caller's path, or the whole line when Broken
};
TemplateLoad LoadTemplate(const std::string& path, bool nested);

// Checks a scene, template or mesh file the way loading it would (a scene is a document with "objects", a
// mesh one with "vertices" and "faces"), without touching the world. False with the one error line.
bool ValidateContentFile(const std::string& path, std::string& error);

}  // namespace engine
