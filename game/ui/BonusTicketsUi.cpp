/*
 * Polls the ticket count each update and touches the badge only when it changed.
 */
#include "game/ui/BonusTicketsUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/BonusTickets.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BonusTicketsUi);

void BonusTicketsUi::Update() {
    int tickets = BonusTickets::Count();
    // _shown starts at -1, so even a first count of 0 gets drawn.
    if (tickets == _shown) return;
    _shown = tickets;
    if (_ticket) _ticket->SetActive(tickets > 0);
    if (_video) _video->SetActive(tickets == 0);
    if (_count) _count->SetText("x" + std::to_string(tickets));
}

}  // namespace game
