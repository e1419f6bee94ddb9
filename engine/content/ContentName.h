#pragma once

#include <string_view>

namespace engine {

// Whether a resource path or scene name stays inside the content folder: slash-separated names, none
// empty, "." or "..", no absolute path and no backslash or control character.
inline bool IsContentName(std::string_view name) {
    if (name.empty()) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string_view segment =
            name.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment)
            if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace engine
