#include "engine/platform/Locale.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::string SystemLocale() {
    // The variables first: they are what a test or a user sets, and the platform's list often only
    // repeats them.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX") return value;
    }
    std::string locale;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) locale = locales[0].language;
        SDL_free(locales);
    }
    return locale;
}

}  // namespace engine
