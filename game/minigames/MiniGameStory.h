#pragma once

#include <string>

namespace game {

class MiniGame;
namespace data {
class Character;
class CharacterSkin;
class CharacterMiniGameVehicle;
class CharacterMiniGameCard;
class CharacterMiniGamePresent;
class CharacterMiniGameBackground;
class MiniGame;
}  // namespace data

// The records a stored story names, looked up in the mini-game data record; a field is null when its
// record is gone (or the story has not chosen it yet). Games 2 and 3 play only on a complete set.
struct MiniGameStory {
    const data::Character* character = nullptr;
    const data::CharacterSkin* skin = nullptr;
    const data::CharacterMiniGameVehicle* vehicle = nullptr;
    const data::CharacterMiniGameCard* card = nullptr;
    const data::CharacterMiniGamePresent* present = nullptr;
    const data::CharacterMiniGameBackground* background = nullptr;

    static MiniGameStory Resolve(const MiniGame& state, const data::MiniGame& records);
    // The character, its outfit and its ride: what game 2 needs.
    bool HasRider() const { return character && skin && vehicle; }
    // And the partner, present and place: what the date needs.
    bool HasDate() const { return HasRider() && card && present && background; }
};

// The mini-game data record of the running game, or null.
const data::MiniGame* MiniGameRecords();

}  // namespace game
