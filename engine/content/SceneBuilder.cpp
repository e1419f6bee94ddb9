#include "engine/content/SceneBuilder.h"

namespace engine {

// Temporary until the scene file loader lands.
bool BuildScene(const std::string& name, std::vector<std::unique_ptr<GameObject>>&, std::string& error) {
    error = "Scenes/" + name + ".json: scene files are not readable yet";
    return false;
}

}  // namespace engine
