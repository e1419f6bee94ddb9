#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TranslatedText.h"

namespace engine {

class Texture;
class Graphics;

// A UTF-8 label in a rect: font, size, colour, alignment, word wrapping inside the rect, an optional
// best fit (the largest size between min and max that fits) and an optional outline. The rendered lines
// are kept as textures until the text, font, size or rect changes, so a steady label costs one quad.
class Text : public Graphic {
public:
    ENGINE_COMPONENT(Text)
    template <class B>
    static void Reflect(B& b) {
        Graphic::Reflect(b);
        b.Field("_text", &Text::_text);
        b.Field("_font", &Text::_font);
        b.Field("_fontSize", &Text::_fontSize);
        b.Field("_alignment", &Text::_alignment);
        b.Field("_wrap", &Text::_wrap);
        b.Field("_bestFit", &Text::_bestFit);
        b.Field("_minSize", &Text::_minSize);
        b.Field("_maxSize", &Text::_maxSize);
        b.Field("_outline", &Text::_outline);
        b.Field("_outlineColor", &Text::_outlineColor);
        b.Field("_outlineWidth", &Text::_outlineWidth);
    }

    Text() { _raycastTarget = false; }

    const std::string& GetText() const { return _text; }
    // The words as the player reads them: through the UI's translation, when the game sets one.
    const std::string& ShownText();
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    void SetFont(std::string path) { _font = std::move(path); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    void SetWrap(bool on) { _wrap = on; }
    void SetBestFit(bool on, int minSize, int maxSize);
    void SetOutline(bool on, Color color = Color::Black(), float width = 2.f);

    // The size best fit chose at the last draw (the font size without best fit).
    int ShownFontSize() const { return _shownSize; }
    // Whether the lines drawn last ran outside the rect: wider than it, or more lines than it holds.
    bool Overflows() const { return _overflows; }
    // The lines as wrapped at the last draw.
    const std::vector<std::string>& Lines() const { return _lines; }
    // How many times the lines were rendered into textures (they are reused while nothing changes).
    int RenderCount() const { return _renderCount; }

    void Draw(UiPainter& painter) override;

    // Lines rendered white into textures (the fill and, with an outline font, the outline grown by
    // `outline` pixels on every side), for a tint to colour; shared with the world-space label.
    struct TextTextures {
        std::shared_ptr<Texture> fill;
        std::shared_ptr<Texture> outline;
        Vector2 pixels;
    };
    static TextTextures Rasterize(Graphics& g, TTF_Font* font, TTF_Font* outlineFont,
                                  const std::vector<std::string>& lines, float alignX, int outline);

private:
    // Breaks the text into lines no wider than maxWidth pixels (at spaces where it can; anywhere in a
    // word that is longer than a line, as CJK text needs); no limit when maxWidth is 0.
    static std::vector<std::string> Wrap(TTF_Font* font, const std::string& text, int maxWidth);
    bool Fits(TTF_Font* font, const std::vector<std::string>& lines, Vector2 pixels) const;
    // Whether the words, wrapped at this font, run outside the rect or break a word of a spaced script.
    bool Overflowing(TTF_Font* font, const std::string& shown, Vector2 pixels) const;
    void Rebuild(Graphics& g, float pixelScale, Vector2 rectPixels);

    std::string _text;
    std::string _font = FontLibrary::DefaultFont;
    int _fontSize = 24;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
    bool _outline = false;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 2.f;

    TranslatedText _shownText;
    std::string _cacheKey;
    std::shared_ptr<Texture> _fill;
    std::shared_ptr<Texture> _outlineTexture;
    Vector2 _texturePixels;
    std::vector<std::string> _lines;
    int _shownSize = 0;
    int _renderCount = 0;
    bool _overflows = false;
};

}  // namespace engine
