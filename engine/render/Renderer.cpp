#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> names{"Background", "Default", "Foreground", "UI"};
    return names;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

void SortingLayers::SetNames(std::vector<std::string> names) {
    Layers() = std::move(names);
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& names = Layers();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

}  // namespace engine
