#include "engine/platform/PageStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

bool SavesOutlastThePage() {
#ifdef __EMSCRIPTEN__
    // The page mounts the saves folder on the browser's storage before the game starts, and knows whether
    // that storage opened.
    return EM_ASM_INT({ return !Module.savesLast || Module.savesLast() ? 1 : 0; }) != 0;
#else
    return true;
#endif
}

}  // namespace engine
