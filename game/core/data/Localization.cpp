/*
 * Turns a key or a piece of English wording into the player's language. Init builds an index over
 * the loaded table and the lookups rest on it, so it has to run before them. Translate tries the
 * exact words, then the words with their numbers taken out, then entries with one open place; Get
 * and Format look up the exact key only.
 */
#include "game/core/data/Localization.h"

#include <cctype>

namespace game::data {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "Select 3 kids" -> "Select {0} kids", the numbers kept in order; false when the words hold none.
bool ToPattern(const std::string& words, std::string& pattern, std::vector<std::string>& numbers) {
    pattern.clear();
    numbers.clear();
    for (size_t i = 0; i < words.size();) {
        if (!IsDigit(words[i])) {
            pattern += words[i++];
            continue;
        }
        size_t end = i;
        while (end < words.size() && IsDigit(words[end]))
            ++end;
        // "0.08" is one number.
        if (end + 1 < words.size() && words[end] == '.' && IsDigit(words[end + 1])) {
            ++end;
            while (end < words.size() && IsDigit(words[end]))
                ++end;
        }
        // The mark takes the count so far: "Wave 2 of 10" becomes "Wave {0} of {1}" with 2 and 10.
        pattern += "{" + std::to_string(numbers.size()) + "}";
        numbers.push_back(words.substr(i, end - i));
        i = end;
    }
    return !numbers.empty();
}

// Replaces each {i} wherever a translation puts or repeats it. The search resumes after the
// inserted text, so a value holding the same mark cannot loop.
std::string Fill(const std::string& pattern, const std::vector<std::string>& numbers) {
    std::string out = pattern;
    for (size_t i = 0; i < numbers.size(); ++i) {
        std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + numbers[i].size()))
            out.replace(at, mark.size(), numbers[i]);
    }
    return out;
}

}  // namespace

// An empty translation falls back to English, and an entry without English to its Key.
const std::string& Localization::Text::In(Language language) const {
    const std::string* words = &English;
    if (language == Language::Chinese) words = &Chinese;
    if (language == Language::Russian) words = &Russian;
    return words->empty() ? (English.empty() ? Key : English) : *words;
}

// emplace keeps what is already there, so of two entries with the same key or words the earlier
// one wins. The index holds positions in _texts, not copies.
void Localization::Init(DataBase&) {
    _index.clear();
    _onePlaceEntries.clear();
    for (size_t i = 0; i < _texts.size(); ++i) {
        if (!_texts[i].Key.empty()) _index.emplace(_texts[i].Key, i);
        if (!_texts[i].English.empty()) _index.emplace(_texts[i].English, i);
        const std::string& english = _texts[i].English;
        size_t at = english.find("{0}");
        if (at != std::string::npos && english.find('{', at + 1) == std::string::npos)
            _onePlaceEntries.push_back(i);
    }
}

const Localization::Text* Localization::Find(const std::string& keyOrWords) const {
    auto it = _index.find(keyOrWords);
    return it == _index.end() ? nullptr : &_texts[it->second];
}

const std::string* Localization::Translate(const std::string& words, Language language,
                                           std::string& scratch) const {
    // The result points into the table, or at scratch when something was filled in, so scratch
    // must outlive its use.
    if (const Text* text = Find(words)) return &text->In(language);
    std::string pattern;
    std::vector<std::string> numbers;
    if (ToPattern(words, pattern, numbers))
        if (const Text* text = Find(pattern)) {
            scratch = Fill(text->In(language), numbers);
            return &scratch;
        }
    // Words put into an entry's {0}, such as a name; the longest fixed part wins. Texts are translated once
    // when they change, so the walk over these few entries stays out of the frame.
    const Text* best = nullptr;
    size_t bestFixed = 0;
    std::string fill;
    for (size_t i : _onePlaceEntries) {
        const std::string& english = _texts[i].English;
        size_t at = english.find("{0}");
        // The 3 is the length of "{0}". For "{0} liked you." at is 0 and fixed is 11, so "Mia
        // liked you." (14 long) leaves 3 letters, "Mia".
        size_t fixed = english.size() - 3;
        // Skips an entry that is nothing but {0}, words that leave nothing to fill in, and ties,
        // which go to the earlier entry.
        if (fixed == 0 || words.size() <= fixed || fixed <= bestFixed) continue;
        if (words.compare(0, at, english, 0, at) != 0) continue;
        if (words.compare(words.size() - (fixed - at), fixed - at, english, at + 3) != 0) continue;
        best = &_texts[i];
        bestFixed = fixed;
        fill = words.substr(at, words.size() - fixed);
    }
    if (!best) return nullptr;
    scratch = Fill(best->In(language), {fill});
    return &scratch;
}

std::string Localization::Get(const std::string& key, Language language) const {
    const Text* text = Find(key);
    return text ? text->In(language) : key;
}

std::string Localization::Format(const std::string& key, Language language, long long number) const {
    return Fill(Get(key, language), {std::to_string(number)});
}

// Case is ignored, and the code must end or meet a separator after two letters: "RU-ru" is
// Russian, "rus" is English.
Localization::Language Localization::FromLocale(std::string_view locale) {
    auto starts = [&](std::string_view code) {
        return locale.size() >= 2 && std::tolower(static_cast<unsigned char>(locale[0])) == code[0] &&
               std::tolower(static_cast<unsigned char>(locale[1])) == code[1] &&
               (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' || locale[2] == '.');
    };
    if (starts("zh")) return Language::Chinese;
    if (starts("ru")) return Language::Russian;
    return Language::English;
}

// The names stand in the order of the Language values, which index them.
const char* Localization::NativeName(Language language) {
    static const char* const names[] = {"English", "中文", "Русский"};
    return names[int(language)];
}

}  // namespace game::data
