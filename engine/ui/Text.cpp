/*
 * Renders a label's lines into white textures and draws them as one quad, or two with an outline.
 * Draw converts the rect to pixels and calls Rebuild, which returns at once while its key of text,
 * font settings and pixel sizes is unchanged. Otherwise Rebuild picks a font size, wraps the text
 * at that size and has Rasterize make the textures. Colours are applied only to the quads, so
 * changing them renders nothing again. Font measures are in pixels, and Draw divides by the pixel
 * scale to return to rect units.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

namespace {

// Reads the length of a UTF-8 character from its first byte: 0xD0 gives 2 and 0xE4 gives 3. A
// stray byte counts as 1, so a walk over malformed text still moves forward.
size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

int LineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    // An empty line and a failed measurement both count as width 0.
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Transparent white, so antialiased glyph edges blended onto it keep their colour.
Surface BlankSurface(int width, int height) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    return s;
}

}  // namespace

void Text::SetBestFit(bool on, int minSize, int maxSize) {
    _bestFit = on;
    _minSize = minSize;
    _maxSize = maxSize;
}

void Text::SetOutline(bool on, Color color, float width) {
    _outline = on;
    _outlineColor = color;
    _outlineWidth = width;
}

// Fills each line one character at a time and breaks when the next one would not fit. The result
// has at least one line: empty text gives one empty line, and a newline at the end adds another.
std::vector<std::string> Text::Wrap(TTF_Font* font, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    size_t begin = 0;
    while (true) {
        size_t end = text.find('\n', begin);
        std::string paragraph =
            text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (maxWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t afterSpace = std::string::npos;  // where the last word of line begins
            for (size_t i = 0; i < paragraph.size();) {
                size_t n = CodepointLength(static_cast<unsigned char>(paragraph[i]));
                std::string cp = paragraph.substr(i, n);
                i += n;
                // The first character is taken even if it is wider than the limit; otherwise a
                // very narrow box would produce empty lines.
                if (line.empty() || LineWidth(font, line + cp) <= maxWidth) {
                    line += cp;
                    if (cp == " ") afterSpace = line.size();
                    continue;
                }
                if (cp == " ") {  // the space at a break is dropped
                    lines.push_back(line);
                    line.clear();
                } else if (afterSpace != std::string::npos) {
                    // For "ab cd" with no room for the d, line is "ab c" and afterSpace is 3: "ab"
                    // is pushed without its space, and "c" plus "d" starts the next line.
                    lines.push_back(line.substr(0, afterSpace - 1));
                    line = line.substr(afterSpace) + cp;
                } else {
                    lines.push_back(line);
                    line = cp;
                }
                // The offset belonged to the line just pushed, and what was carried over holds no
                // space.
                afterSpace = std::string::npos;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return lines;
}

// Stricter on height than Overflowing, as the last line also needs its full skip: three lines with
// a skip of 30 need 90 pixels here.
bool Text::Fits(TTF_Font* font, const std::vector<std::string>& lines, Vector2 pixels) const {
    if (float(TTF_FontLineSkip(font)) * float(lines.size()) > pixels.y + 0.5f) return false;
    for (auto& line : lines)
        if (float(LineWidth(font, line)) > pixels.x + 0.5f) return false;
    return true;
}

const std::string& Text::ShownText() {
    // The object must be in a world, as the pointer is dereferenced.
    return _shownText.Of(_text, *gameObject().GetWorld());
}

bool Text::Overflowing(TTF_Font* font, const std::string& shown, Vector2 pixels) const {
    std::vector<std::string> lines = Wrap(font, shown, _wrap ? int(pixels.x) : 0);
    int widest = 0;
    for (auto& line : lines)
        widest = std::max(widest, LineWidth(font, line));
    // The last line needs its letters' height, not a whole line's skip below them.
    float tallest = float(TTF_FontLineSkip(font)) * float(std::max<size_t>(lines.size(), 1) - 1) +
                    float(TTF_FontAscent(font));
    if (float(widest) > pixels.x + 1.f || tallest > pixels.y + 1.f) return true;
    // A word of a spaced script wider than the box would be broken over two lines ("Бесплатн/о"); words
    // of three-byte letters (Chinese) break anywhere.
    if (!_wrap) return false;
    size_t begin = 0;
    while (begin < shown.size()) {
        size_t end = shown.find_first_of(" \n", begin);
        if (end == std::string::npos) end = shown.size();
        std::string word = shown.substr(begin, end - begin);
        // In UTF-8 only the first byte of a three- or four-byte character reaches 0xE0, so
        // Cyrillic words still count as spaced.
        bool spaced = std::none_of(word.begin(), word.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0xE0; });
        // The line widths above cannot show this case, because Wrap has already cut the long word
        // into pieces that fit.
        if (spaced && !word.empty() && float(LineWidth(font, word)) > pixels.x + 1.f) return true;
        begin = end + 1;
    }
    return false;
}

void Text::Rebuild(Graphics& g, float pixelScale, Vector2 rectPixels) {
    UiSystem& ui = gameObject().GetWorld()->GetSystem<UiSystem>();
    const std::string& shown = ShownText();
    // Whatever changes the rendered pixels has to be in this key, or the old textures stay on
    // screen. Rounding absorbs tiny changes: scales of 1 and 1.0004 both become 1000.
    std::string key =
        Str(shown, '\x1f', _font, ' ', _fontSize, ' ', _bestFit, ' ', _minSize, ' ', _maxSize, ' ', _wrap,
            ' ', _outline, ' ', _outlineWidth, ' ', int(_alignment), ' ', std::lround(pixelScale * 1000.f),
            ' ', std::lround(rectPixels.x), ' ', std::lround(rectPixels.y));
    if (key == _cacheKey) return;
    // Stored before the font is looked up, so a label whose font cannot be had stays blank without
    // a new attempt at each draw, until some part of the key changes.
    _cacheKey = key;
    _fill.reset();
    _outlineTexture.reset();
    _lines.clear();
    _overflows = false;
    FontLibrary& fonts = ui.Fonts();
    // Font sizes are in rect units: 24 at a scale of 1.5 becomes 36 pixels, and the result is at
    // least 1.
    auto pixelSize = [&](int size) { return std::max(1, int(std::lround(float(size) * pixelScale))); };
    int wrapWidth = _wrap ? int(rectPixels.x) : 0;

    int size = _fontSize;
    if (_bestFit) {
        // The search runs down from the largest size, so the first fit is the best one. The
        // smallest size is the fallback and is used untested, even if the text does not fit.
        size = _minSize;
        for (int s = _maxSize; s > _minSize; --s) {
            TTF_Font* f = fonts.Get(_font, pixelSize(s));
            if (f && Fits(f, Wrap(f, shown, wrapWidth), rectPixels)) {
                size = s;
                break;
            }
        }
    } else if (TTF_Font* f = fonts.Get(_font, pixelSize(size)); f && Overflowing(f, shown, rectPixels)) {
        // Words longer in another language shrink a little rather than run out of their box or break.
        for (int s = size - 1; s >= _fontSize * 6 / 10 && s > 0; --s) {
            // The lowest size tried is six tenths in whole numbers: from 24 the loop tries 23 down
            // to 14. If none fits, the full font size is kept and the text overflows.
            TTF_Font* smaller = fonts.Get(_font, pixelSize(s));
            if (smaller && !Overflowing(smaller, shown, rectPixels)) {
                size = s;
                break;
            }
        }
    }
    _shownSize = size;
    TTF_Font* font = fonts.Get(_font, pixelSize(size));
    if (!font) return;
    _lines = Wrap(font, shown, wrapWidth);
    ++_renderCount;
    _overflows = Overflowing(font, shown, rectPixels);

    // An outline that is on stays at least one pixel wide, however small the scale.
    int outline = _outline ? std::max(1, int(std::lround(_outlineWidth * pixelScale))) : 0;
    TTF_Font* outlineFont = outline > 0 ? fonts.Get(_font, pixelSize(size), outline) : nullptr;
    TextTextures t = Rasterize(g, font, outlineFont, _lines, AnchorFraction(_alignment).x, outline);
    _fill = t.fill;
    _outlineTexture = t.outline;
    _texturePixels = t.pixels;
}

// Both textures get the same size and are laid out by the plain font's widths, so drawing them on
// the same quad lines them up. If no line has any width, the result holds no textures and Draw
// shows nothing.
Text::TextTextures Text::Rasterize(Graphics& g, TTF_Font* font, TTF_Font* outlineFont,
                                   const std::vector<std::string>& lines, float alignX, int outline) {
    TextTextures result;
    int skip = TTF_FontLineSkip(font);
    int widest = 0;
    for (auto& line : lines)
        widest = std::max(widest, LineWidth(font, line));
    if (widest == 0) return result;
    int width = widest + 2 * outline, height = skip * int(lines.size()) + 2 * outline;
    // One pass per texture: the outline glyphs (grown by the outline on every side) and the fill glyphs.
    auto render = [&](TTF_Font* f, int grow) -> std::shared_ptr<Texture> {
        Surface target = BlankSurface(width, height);
        if (!f || !target) return nullptr;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            Surface glyphs(TTF_RenderUTF8_Blended(f, lines[i].c_str(), SDL_Color{255, 255, 255, 255}));
            if (!glyphs) continue;
            // Blending keeps the transparent part of one line's surface from erasing glyphs of a
            // neighbouring line that it overlaps.
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
            int lineWidth = LineWidth(font, lines[i]);
            // Outline glyphs carry their border on every side, so they start that much earlier:
            // with an outline of 2 the fill starts at 2 and the outline at 0. A 60 pixel line
            // centred under a widest line of 100 moves 20 further right.
            SDL_Rect at{outline - grow + int(std::lround(float(widest - lineWidth) * alignX)),
                        outline - grow + int(i) * skip, glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs.get(), nullptr, target.get(), &at);
        }
        return g.CreateTexture(target.get());
    };
    result.fill = render(font, 0);
    if (outline > 0 && outlineFont) result.outline = render(outlineFont, outline);
    result.pixels = {float(width), float(height)};
    return result;
}

void Text::Draw(UiPainter& painter) {
    Rect r = GetRect();
    float scale = painter.pixelScale > 0.f ? painter.pixelScale : 1.f;
    Rebuild(painter.graphics, scale, RectSize(r) * scale);
    if (!_fill) return;
    Vector2 size = _texturePixels / scale;
    Vector2 align = AnchorFraction(_alignment);
    // Text larger than the rect makes the difference negative and spills according to its
    // alignment: 120 in a width of 100, centred, sticks out 10 on each side.
    Vector2 lo{r.x + (r.width - size.x) * align.x, r.y + (r.height - size.y) * align.y};
    Vector2 hi = lo + size;
    auto quad = [&](const Texture* texture, Color c) {
        c.a *= painter.alpha;
        if (c.a <= 0.f) return;
        // Surface rows run downwards while the rect's y runs upwards, so the lower corners take v
        // = 1.
        const Vertex v[] = {{lo, c, {0.f, 1.f}},
                            {{hi.x, lo.y}, c, {1.f, 1.f}},
                            {hi, c, {1.f, 0.f}},
                            {{lo.x, hi.y}, c, {0.f, 0.f}}};
        static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
        painter.Draw(v, kQuad, texture);
    };
    // The outline goes first so that the fill covers its inner part.
    if (_outlineTexture) quad(_outlineTexture.get(), _outlineColor * _tint);
    quad(_fill.get(), _color * _tint);
}

}  // namespace engine
