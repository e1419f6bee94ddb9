#include "engine/ui/RawImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (rt && _texture) rt->SetSizeDelta({float(_texture->Width()), float(_texture->Height())});
}

void RawImage::Draw(UiPainter& painter) {
    Rect r = GetRect();
    if (!_texture || r.width <= 0.f || r.height <= 0.f) return;
    Color c = _color * _tint;
    c.a *= painter.alpha;
    if (c.a <= 0.f) return;
    // The picture is copied as a whole; a UI image never turns, so its rect's screen box is where it goes.
    Vector3 lo = painter.toScreen.MultiplyPoint({r.x, r.y, 0.f});
    Vector3 hi = painter.toScreen.MultiplyPoint({r.x + r.width, r.y + r.height, 0.f});
    painter.graphics.DrawTexture(*_texture,
                                 RectFromMinMax({std::min(lo.x, hi.x), std::min(lo.y, hi.y)},
                                                {std::max(lo.x, hi.x), std::max(lo.y, hi.y)}),
                                 c);
}

}  // namespace engine
