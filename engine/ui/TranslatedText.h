#pragma once

#include <string>

namespace engine {

class World;

// What a text shows for its words in the world's language, kept until the words or the translation change,
// so a text looks its words up once, not every frame.
class TranslatedText {
public:
    const std::string& Of(const std::string& words, World& world);

private:
    std::string _shown;
    std::string _from;
    unsigned long _serial = ~0ul;
};

}  // namespace engine
