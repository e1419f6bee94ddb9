#pragma once

#include <memory>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/math/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TranslatedText.h"

namespace engine {

class Texture;

// A label in the world, drawn by the cameras like a sprite: one line of UTF-8 text, `_size` world units tall,
// centred on its object and following its position, rotation and scale. Rendered at the screen's
// resolution and kept as a texture until the text or the pixel size changes.
class TextRenderer : public Renderer, public ColorTarget, public AlphaTarget {
public:
    ENGINE_COMPONENT(TextRenderer)

    const std::string& GetText() const { return _text; }
    // The words as the player reads them: through the UI's translation, when the game sets one.
    const std::string& ShownText();
    void SetText(std::string text) { _text = std::move(text); }
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }

    Color GetTweenColor() const override { return _color; }
    void SetTweenColor(Color c) override { _color = c; }
    float GetTweenAlpha() const override { return _color.a; }
    void SetTweenAlpha(float a) override { _color.a = a; }

    // How many times the text was rendered into textures.
    int RenderCount() const { return _renderCount; }

    void Render(DrawContext& ctx) override;

    template <class B>
    static void Reflect(B& b) {
        ReflectRenderer(b);
        b.Field("_text", &TextRenderer::_text);
        b.Field("_font", &TextRenderer::_font);
        b.Field("_size", &TextRenderer::_size);
        b.Field("_color", &TextRenderer::_color);
        b.Field("_outlineColor", &TextRenderer::_outlineColor);
        b.Field("_outlineWidth", &TextRenderer::_outlineWidth);
    }

private:
    void Rebuild(Graphics& g, int pixelSize, int outline);

    std::string _text;
    std::string _font = FontLibrary::DefaultFont;
    float _size = 0.5f;
    Color _color = Color::White();
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0.f;  // world units; 0 draws no outline

    TranslatedText _shownText;
    std::string _cacheKey;
    std::shared_ptr<Texture> _fill;
    std::shared_ptr<Texture> _outline;
    Vector2 _texturePixels;
    int _renderCount = 0;
    Mesh _quad;
    std::vector<Vertex> _scratch;
};

}  // namespace engine
