#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open fonts by file, pixel size and outline width, for the texts of one world. Paths are relative to
// the content folder ("Fonts/wqy-microhei-subset.ttf", the glyphs the game's texts use, made by
// tools/fontsubset/generate.py).
class FontLibrary {
public:
    static constexpr const char* DefaultFont = "Fonts/wqy-microhei-subset.ttf";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null with one error line (once per file) when the font cannot be opened.
    TTF_Font* Get(const std::string& path, int pixelSize, int outline = 0);

private:
    std::map<std::tuple<std::string, int, int>, TTF_Font*> _fonts;
    std::map<std::string, bool> _failed;
    bool _ready = false;
};

}  // namespace engine
