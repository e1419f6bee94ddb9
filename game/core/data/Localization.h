#pragma once

#include <string>
#include <vector>

#include "game/core/data/Data.h"

namespace game::data {

// The game's own texts by key, so windows name a key rather than hold the words.
class Localization : public Data {
public:
    static constexpr const char* ClassName = "Localization";

    struct Text {
        std::string Key;
        std::string Value;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Key", &Text::Key).Field("Value", &Text::Value);
        }
    };

    const std::vector<Text>& Texts() const { return _texts; }
    // The text for the key; the key itself when there is none, so a gap shows rather than hides.
    std::string Get(const std::string& key) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_texts", &Localization::_texts);
    }

private:
    std::vector<Text> _texts;
};

}  // namespace game::data
