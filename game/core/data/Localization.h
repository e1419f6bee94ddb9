#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/data/Data.h"

namespace game::data {

// The table of every text the player sees, in each language the game speaks. A text is found by its key
// or by its English words as a template or scene holds them; numbers in the words stand for {0}, {1}, ...
// so "Stage 3" is shown as the entry "Stage {0}" with the 3 put back, and words with no entry of their own
// may fill an entry's one {0} (a partner's name: "Mia liked you." is the entry "{0} liked you.").
class Localization : public Data {
public:
    static constexpr const char* ClassName = "Localization";

    enum class Language { English = 0, Chinese = 1, Russian = 2 };
    static constexpr int LanguageCount = 3;

    struct Text {
        std::string Key;  // a name code may ask for; most texts are found by their English words
        std::string English;
        std::string Chinese;
        std::string Russian;

        const std::string& In(Language language) const;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Key", &Text::Key)
                .Field("English", &Text::English)
                .Field("Chinese", &Text::Chinese)
                .Field("Russian", &Text::Russian);
        }
    };

    void Init(DataBase&) override;

    const std::vector<Text>& Texts() const { return _texts; }
    // The entry for a key or English words, or null.
    const Text* Find(const std::string& keyOrWords) const;
    // The words shown for words as authored, in the language: null when the table has no entry for them
    // (they are shown as they are).
    const std::string* Translate(const std::string& words, Language language, std::string& scratch) const;
    // The text of a key in the language with {0} replaced by the number; the key itself when there is none,
    // so a gap shows rather than hides.
    std::string Get(const std::string& key, Language language) const;
    std::string Format(const std::string& key, Language language, long long number) const;

    // The language of a locale name ("zh_CN.UTF-8", "ru-RU", "en"); English for any other.
    static Language FromLocale(std::string_view locale);
    // The language's own name, as the settings window shows it.
    static const char* NativeName(Language language);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_texts", &Localization::_texts);
    }

private:
    std::vector<Text> _texts;
    std::unordered_map<std::string, size_t> _index;  // keys and English words
    std::vector<size_t> _onePlaceEntries;            // entries whose English holds a single {0}
};

}  // namespace game::data
