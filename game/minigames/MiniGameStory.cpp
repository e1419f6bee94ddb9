/*
 * Turns the ids of a stored story into pointers to data records, and finds the record set they are
 * looked up in. An id without a match leaves its field null, which the Has methods of the story
 * then report.
 */
#include "game/minigames/MiniGameStory.h"

#include "game/core/GameMaster.h"
#include "game/core/MiniGame.h"
#include "game/core/data/DataBase.h"
#include "game/core/data/MiniGame.h"

namespace game {

MiniGameStory MiniGameStory::Resolve(const MiniGame& state, const data::MiniGame& records) {
    MiniGameStory s;
    s.character = data::FindById(records.Characters(), state.Character);
    // Outfits belong to a character, so without one there is no list to search and skin stays
    // null.
    if (s.character) s.skin = data::FindById(s.character->Skins(), state.Skin);
    s.vehicle = data::FindById(records.Vehicles(), state.Vehicle);
    s.card = data::FindById(records.Cards(), state.PartnerCard);
    s.present = data::FindById(records.Presents(), state.Present);
    s.background = data::FindById(records.Backgrounds(), state.Background);
    return s;
}

const data::MiniGame* MiniGameRecords() {
    GameMaster* master = GameMaster::Instance();
    data::DataBase* db = master ? master->Data() : nullptr;
    return db ? db->LoadData<data::MiniGame>() : nullptr;
}

}  // namespace game
