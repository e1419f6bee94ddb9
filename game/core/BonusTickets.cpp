/*
 * Keeps the ticket count as one number in the profile. Earn and Spend both start from Count, which
 * clamps what is stored, so a stored 7 counts as 3 and the next Spend stores 2. Without a profile
 * the count is 0 and nothing is earned or spent.
 */
#include "game/core/BonusTickets.h"

#include <algorithm>

#include "game/core/GameMaster.h"
#include "game/services/ServiceProfile.h"

namespace game {

namespace {

Profile* TheProfile() {
    return ServiceProfile::Get();
}

}  // namespace

int BonusTickets::Count() {
    Profile* profile = TheProfile();
    return profile ? std::clamp(profile->Get<ProfileVariableType::BonusTickets>(), 0, Max) : 0;
}

void BonusTickets::Earn(int n) {
    Profile* profile = TheProfile();
    if (!profile || n <= 0) return;
    int now = Count();
    // With 2 tickets, earning 5 stores 3; at Max the profile is left untouched.
    if (now < Max) profile->Set(ProfileVariableType::BonusTickets, std::min(Max, now + n));
}

bool BonusTickets::Spend() {
    Profile* profile = TheProfile();
    int now = Count();
    if (!profile || now <= 0) return false;
    profile->Set(ProfileVariableType::BonusTickets, now - 1);
    return true;
}

void BonusTickets::EarnForVideo(std::function<void(bool)> done) {
    IAdsService* ads = GameMaster::Instance()->AdsService();
    if (!ads) {
        if (done) done(false);
        return;
    }
    ads->ShowReward(VideoPlacement, [done = std::move(done)](bool watched) {
        // The ticket is added before the callback, so done may spend it straight away.
        if (watched) Earn(1);
        if (done) done(watched);
    });
}

}  // namespace game
