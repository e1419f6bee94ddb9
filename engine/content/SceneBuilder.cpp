/*
 * Turns a scene name into detached objects: the name is checked, its JSON parsed, and the tree
 * built into a local list that reaches the caller only on success.
 */
#include "engine/content/SceneBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentName.h"
#include "engine/content/ObjectTree.h"
#include "engine/content/Template.h"

namespace engine {

bool BuildScene(const std::string& name, std::vector<std::unique_ptr<GameObject>>& objects,
                std::string& error) {
    std::string fileName = "Scenes/" + name + ".json";
    // Checked before any file is opened, because the name becomes part of the path.
    if (!IsContentName(name)) {
        error = "'" + name + "' is not a scene name inside the content folder";
        return false;
    }
    Json doc;
    if (!ParseContentFile(Resources::ContentDir() + "/" + fileName, fileName, doc, error)) return false;
    ReadContext ctx(fileName);
    DetachedObjects built;
    if (!ReadGuarded(ctx, [&] { return BuildSceneObjects(doc, ctx, built); })) {
        error = ctx.ErrorLine();
        return false;
    }
    for (auto& go : built)
        objects.push_back(std::move(go));
    return true;
}

}  // namespace engine
