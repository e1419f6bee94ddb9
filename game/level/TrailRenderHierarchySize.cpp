/*
 * Sets a trail's width once, at Start: a world scale of 2 by 4 gives a multiplier of 3. Later
 * scaling is not followed.
 */
#include "game/level/TrailRenderHierarchySize.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrailRenderHierarchySize);

void TrailRenderHierarchySize::Start() {
    if (!_render) _render = gameObject().GetComponent<engine::TrailRenderer>();
    if (!_render) return;
    engine::Vector3 scale = _render->transform().LossyScale();
    _render->SetWidthMultiplier((scale.x + scale.y) / 2.f);
}

}  // namespace game
