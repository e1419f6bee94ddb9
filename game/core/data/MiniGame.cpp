/*
 * Resolves the mini game's character ids into copies of the Characters records, in file order,
 * leaving out ids that are not found.
 */
#include "game/core/data/MiniGame.h"

#include "engine/core/Log.h"
#include "game/core/data/DataBase.h"

namespace game::data {

void MiniGame::Init(DataBase& db) {
    _characterRecords.clear();
    // Null when that record cannot be loaded; each id below then logs its own error.
    const data::Characters* all = db.LoadData<data::Characters>();
    for (const auto& id : _characters) {
        const Character* c = all ? all->GetCharacter(id) : nullptr;
        if (c)
            _characterRecords.push_back(*c);
        else
            engine::Log::Error("MiniGame: no character record " + id);
    }
}

}  // namespace game::data
