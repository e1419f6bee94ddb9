/*
 * Turns a string into fill and outline textures and draws them on a quad in the world. Render
 * works out pixel sizes from the context's scale, lets Rebuild refresh the textures when its cache
 * key differs, then draws the outline and the fill on top with the same mesh. Colours are applied
 * at draw time, so changing them leaves the textures alone.
 */
#include "engine/ui/TextRenderer.h"

#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextRenderer);

const std::string& TextRenderer::ShownText() {
    return _shownText.Of(_text, *gameObject().GetWorld());
}

void TextRenderer::Rebuild(Graphics& g, int pixelSize, int outline) {
    UiSystem& ui = gameObject().GetWorld()->GetSystem<UiSystem>();
    const std::string& shown = ShownText();
    std::string key = Str(shown, '\x1f', _font, ' ', pixelSize, ' ', outline);
    // The key is stored before the font lookup, so empty text or a missing font is not tried again
    // until the words, font or sizes change.
    if (key == _cacheKey) return;
    _cacheKey = key;
    _fill.reset();
    _outline.reset();
    FontLibrary& fonts = ui.Fonts();
    TTF_Font* font = fonts.Get(_font, pixelSize);
    if (!font || shown.empty()) return;
    ++_renderCount;
    TTF_Font* outlineFont = outline > 0 ? fonts.Get(_font, pixelSize, outline) : nullptr;
    Text::TextTextures t = Text::Rasterize(g, font, outlineFont, {shown}, 0.5f, outline);
    _fill = t.fill;
    _outline = t.outline;
    _texturePixels = t.pixels;
}

void TextRenderer::Render(DrawContext& ctx) {
    if (ctx.pixelsPerUnit <= 0.f) return;
    // At 100 pixels per unit a size of 0.5 gives 50 pixels; an outline of 0.001 rounds to 0 and is
    // raised to 1.
    int pixelSize = std::max(1, int(std::lround(_size * ctx.pixelsPerUnit)));
    int outline = _outlineWidth > 0.f ? std::max(1, int(std::lround(_outlineWidth * ctx.pixelsPerUnit))) : 0;
    Rebuild(ctx.graphics, pixelSize, outline);
    if (!_fill) return;
    // The quad is kept from frame to frame: a text drawn every frame makes no lists.
    Vector2 half = _texturePixels / ctx.pixelsPerUnit * 0.5f;
    Color white = Color::White();
    Vertex corners[] = {{{-half.x, -half.y}, white, {0.f, 1.f}},
                        {{half.x, -half.y}, white, {1.f, 1.f}},
                        {{half.x, half.y}, white, {1.f, 0.f}},
                        {{-half.x, half.y}, white, {0.f, 0.f}}};
    _quad.vertices.assign(std::begin(corners), std::end(corners));
    if (_quad.indices.empty()) _quad.indices = {0, 1, 2, 0, 2, 3};
    Matrix4x4 toScreen = ctx.worldToScreen * transform().LocalToWorldMatrix();
    if (_outline) {
        Color c = _outlineColor;
        // Fading the text fades its outline too.
        c.a *= _color.a;
        ctx.DrawMesh(_quad, toScreen, c, _outline.get(), _scratch);
    }
    ctx.DrawMesh(_quad, toScreen, _color, _fill.get(), _scratch);
}

}  // namespace engine
