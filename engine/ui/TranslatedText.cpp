/*
 * Caches one translated string, asking the UI system again only when the words or the translation
 * serial differ from those stored.
 */
#include "engine/ui/TranslatedText.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

const std::string& TranslatedText::Of(const std::string& words, World& world) {
    UiSystem& ui = world.GetSystem<UiSystem>();
    if (_serial != ui.TranslationSerial() || _from != words) {
        _shown = ui.Translate(words);
        _from = words;
        _serial = ui.TranslationSerial();
    }
    return _shown;
}

}  // namespace engine
