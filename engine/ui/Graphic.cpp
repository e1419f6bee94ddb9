/*
 * Asks the object's RectTransform for the rect on each call, keeping no copy.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect Graphic::GetRect() const {
    auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? rt->GetRect() : Rect{};
}

}  // namespace engine
