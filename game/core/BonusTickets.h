#pragma once

#include <functional>

namespace game {

// The tickets that open the bonus rounds, kept in the profile: one for each group of levels won, or one for
// a rewarded video, at most Max at a time. Every bonus round is entered by spending one.
class BonusTickets {
public:
    static constexpr int Max = 3;
    static constexpr const char* VideoPlacement = "bonus_ticket";

    static int Count();
    // Adds n tickets, up to Max.
    static void Earn(int n = 1);
    // Takes one ticket; false (and nothing taken) when there is none.
    static bool Spend();
    // Asks for a rewarded video; a watched one adds a ticket. done(true) once the ticket is there.
    static void EarnForVideo(std::function<void(bool)> done);
};

}  // namespace game
