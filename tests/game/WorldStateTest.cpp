#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "game/city/LevelMasterCity.h"
#include "game/core/AnalyticsSdk.h"
#include "game/core/GameMaster.h"
#include "game/core/Profile.h"
#include "game/kindergarten/LevelMasterKindergarten.h"
#include "game/services/Platform.h"
#include "game/services/ServiceProfile.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowSkinShop.h"
#include "game/zombie/CustomSettingsZS.h"
#include "game/zombie/ZombieZS.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// A back-end for both analytics kinds that keeps nothing.
class QuietSink : public IEventAnalyticsSdk, public INavigationAnalyticsSdk {
public:
    void ReportEvent(const std::string&, const EventParams&) override {}
    void SendBufferedEvents() override {}
    void CheckAndFixDependencies(std::function<void(bool, const std::string&)> done) override {
        done(true, "Available");
    }
    void LogEvent(const std::string&, const EventParams&) override {}
};

bool EveryLayerMeetsEveryOther() {
    for (int layer = 0; layer < 32; ++layer)
        if (engine::Physics2D::GetLayerCollisionMask(layer) != -1) return false;
    return true;
}

std::vector<float> Draws(int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i)
        out.push_back(engine::Random::Value());
    return out;
}

// A started game changes what a run holds; the world made after it must find every piece at its default.
// Each case is read in the started game too, so a change that never took effect fails here as well.
TEST(WorldStateTest, ANewWorldIsACleanGame) {
    QuietSink sink;  // outlives the world that reports to it
    Profile spare;   // likewise for the services that read it
    struct Case {
        const char* what;
        std::function<void()> change;  // none: the start-up itself changes it
        std::function<bool()> isDefault;
    };
    const std::vector<Case> cases = {
        {"the layer matrix", nullptr, EveryLayerMeetsEveryOther},
        {"casts hitting triggers", [] { engine::Physics2D::SetQueriesHitTriggers(true); },
         [] { return !engine::Physics2D::QueriesHitTriggers(); }},
        {"the random seed",
         [] {
             engine::Random::Seed(42);
             Draws(10);
         },
         [] { return engine::Random::CurrentSeed() == 1; }},
        {"the product analytics", [&] { AnalyticsSdks::SetEvents(&sink); },
         [&] { return &AnalyticsSdks::Events() != &sink; }},
        {"the navigation analytics", [&] { AnalyticsSdks::SetNavigation(&sink); },
         [&] { return &AnalyticsSdks::Navigation() != &sink; }},
        {"the windows' custom event", nullptr, [] { return !WindowManager::CustomEvent(); }},
        {"the window sorting order", [] { WindowManager::SetSortingOrder(7); },
         [] { return WindowManager::SortingOrder() == 1; }},
        {"the visit from the hub", [] { LevelMasterCity::CameFromHub() = true; },
         [] { return !LevelMasterCity::CameFromHub(); }},
        {"the kindergarten's way back", [] { LevelMasterKindergarten::SceneComeFrom() = "City"; },
         [] { return LevelMasterKindergarten::SceneComeFrom().empty(); }},
        {"the larger gold-for-video rewards left", [] { WindowSkinShop::_adsGive500Count() = -2; },
         [] { return WindowSkinShop::_adsGive500Count() == 3; }},
        {"the ads consent", [] { Platform::SetHasUserConsent(true); },
         [] { return !Platform::HasUserConsent(); }},
        {"the zombie pause", [] { CustomSettingsZS::SetPause(true); },
         [] { return !CustomSettingsZS::Pause(); }},
        {"the sky style", [] { CustomSettingsZS::Style() = 2; },
         [] { return CustomSettingsZS::Style() == 0; }},
        {"the zombies' health", [] { CustomSettingsZS::ZombieHealth() = 3; },
         [] { return CustomSettingsZS::ZombieHealth() == 6; }},
        {"the zombies a second", [] { CustomSettingsZS::QuantityPerSecondZombie() = 3; },
         [] { return CustomSettingsZS::QuantityPerSecondZombie() == 1; }},
        {"the bow's cooldown", [] { CustomSettingsZS::Cooldown() = 0.2f; },
         [] { return CustomSettingsZS::Cooldown() == 0.08f; }},
        {"the round's gold", [] { ZombieZS::GoldThisRound() = 340; },
         [] { return ZombieZS::GoldThisRound() == 0; }},
        {"the round's kills", [] { ZombieZS::KillsThisRound() = 4; },
         [] { return ZombieZS::KillsThisRound() == 0; }},
        {"the services' profile", [&] { ServiceProfile::Source() = [&] { return &spare; }; },
         [] { return !ServiceProfile::Source(); }},
        // Last: after the quit the services answer none.
        {"the quit", [] { engine::World::Get().SendApplicationQuit(); },
         [] { return !GameMaster::IsApplicationQuit(); }},
    };
    testing::TempFolder folder;
    {
        engine::World played(testing::Options(folder.Path()));
        ASSERT_TRUE(played.LoadSceneNow("Initialize"));
        played.RunSeconds(2.f);
        ASSERT_EQ(played.ActiveSceneName(), "Tutorial1");
        for (const Case& c : cases) {
            if (c.change) c.change();
            EXPECT_FALSE(c.isDefault()) << c.what << " did not change in the played world";
        }
    }
    engine::World next(testing::Options(folder.Path()));
    for (const Case& c : cases)
        EXPECT_TRUE(c.isDefault()) << c.what << " came over from the played world";
}

// Each world draws its own stream from its seed: what an earlier world drew does not move a later one.
TEST(WorldStateTest, WorldsMadeOneAfterAnotherWithTheSameSeedDrawTheSameNumbers) {
    std::map<uint64_t, std::vector<float>> bySeed;
    for (uint64_t seed : {uint64_t(1), uint64_t(9)}) {
        SCOPED_TRACE(seed);
        engine::WorldOptions options;
        options.seed = seed;
        std::vector<float> first, second, reseeded;
        {
            engine::World world(options);
            first = Draws(20);
        }
        {
            engine::World world(options);
            second = Draws(20);
        }
        {
            engine::World world;  // the default seed, then the same seed set by hand
            Draws(5);
            engine::Random::Seed(seed);
            reseeded = Draws(20);
        }
        EXPECT_EQ(first, second);
        EXPECT_EQ(first, reseeded);
        bySeed[seed] = first;
    }
    EXPECT_NE(bySeed[1], bySeed[9]);
    engine::World outer;
    Draws(3);
    engine::World inner;  // a world made while another runs starts from its own seed too
    EXPECT_EQ(Draws(20), bySeed[1]);
}

}  // namespace
}  // namespace game
