/*
 * Opens fonts on first request and keeps them until the library is destroyed, so callers must not
 * close what Get returns.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include "engine/content/Template.h"
#include "engine/core/Log.h"

namespace engine {

FontLibrary::FontLibrary() {
    _ready = TTF_Init() == 0;
    if (!_ready) Log::Error(Str("Fonts: cannot start the font library: ", TTF_GetError()));
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : _fonts)
        TTF_CloseFont(font);
    if (_ready) TTF_Quit();
}

TTF_Font* FontLibrary::Get(const std::string& path, int pixelSize, int outline) {
    if (!_ready || pixelSize <= 0) return nullptr;
    auto key = std::make_tuple(path, pixelSize, outline);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    // Failure is kept by path alone: one failed size stops attempts at new sizes, while fonts
    // already open are still returned above.
    if (_failed.count(path)) return nullptr;
    std::string file = Resources::ContentDir() + "/" + path;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        Log::Error(Str("Fonts: cannot open ", file, ": ", TTF_GetError()));
        _failed[path] = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    _fonts[key] = font;
    return font;
}

}  // namespace engine
