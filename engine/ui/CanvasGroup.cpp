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
    State s;
    for (const Transform* p = &t; p; p = p->Parent()) {
        bool stop = false;
        p->gameObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup* g) {
            if (!g->Enabled()) return;
            s.alpha *= g->_alpha;
            s.interactable = s.interactable && g->_interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->_blocksRaycasts;
            stop = stop || g->_ignoreParentGroups;
        });
        if (stop) break;
        auto* canvas = p->gameObject().GetComponent<Canvas>();
        if (canvas && canvas->IsRoot()) break;
    }
    return s;
}

}  // namespace engine
