#include "engine/render/SortingGroup.h"

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SortingGroup);

// Renderers remember their group until the hierarchy changes; a group coming or going is such a change.
void SortingGroup::OnEnable() {
    Transform::NoteHierarchyChange();
}

void SortingGroup::OnDisable() {
    Transform::NoteHierarchyChange();
}

}  // namespace engine
