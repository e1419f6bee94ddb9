#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Builds the objects of the scene file content/Scenes/<name>.json (format in ObjectTree.h; reference
// paths start with the name of a root object), detached and in tree order (parents before children).
// On failure it returns false and sets error to one line naming the file and the path.
bool BuildScene(const std::string& name, std::vector<std::unique_ptr<GameObject>>& objects, std::string& error);

}  // namespace engine
