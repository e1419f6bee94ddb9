/*
 * Combines the alpha and flags of the canvas groups that apply to an object. Combined climbs to
 * the root canvas's object or the top of the hierarchy, then folds each level in with Within on
 * the way back down.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float a) {
    _alpha = mathf::Clamp01(a);
}

CanvasGroup::State CanvasGroup::Combined(const Transform& t) {
    // The groups up to and including the root canvas's object.
    const Transform* parent = t.Parent();
    auto* canvas = t.gameObject().GetComponent<Canvas>();
    const bool top = !parent || (canvas && canvas->IsRoot());
    return Within(t, top ? State{} : Combined(*parent));
}

CanvasGroup::State CanvasGroup::Within(const Transform& t, const State& above) {
    State own;
    bool ignoreAbove = false;
    // Several groups on one object combine too; disabled ones count for nothing, not even their
    // ignore flag.
    t.gameObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup* g) {
        if (!g->Enabled()) return;
        own.alpha *= g->_alpha;
        own.interactable = own.interactable && g->_interactable;
        own.blocksRaycasts = own.blocksRaycasts && g->_blocksRaycasts;
        ignoreAbove = ignoreAbove || g->_ignoreParentGroups;
    });
    // With 0.5 above and 0.5 here the result is 0.25, or 0.5 when the groups above are ignored.
    if (ignoreAbove) return own;
    return {above.alpha * own.alpha, above.interactable && own.interactable,
            above.blocksRaycasts && own.blocksRaycasts};
}

}  // namespace engine
