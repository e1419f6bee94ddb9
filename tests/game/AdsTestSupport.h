#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/platform/Network.h"
#include "engine/platform/ads/LocalAdsSdk.h"
#include "game/core/AnalyticsSdk.h"
#include "game/core/GameMaster.h"
#include "game/core/data/Settings.h"
#include "game/services/ads/AdsMaxService.h"
#include "tests/game/FlowTestSupport.h"

namespace game::testing {

// Both analytics back-ends in one journal of event names, with the product events' parameters kept.
class AnalyticsJournal : public IEventAnalyticsSdk, public INavigationAnalyticsSdk {
public:
    void ReportEvent(const std::string& name, const EventParams& params) override {
        Names.push_back(name);
        Products.push_back({name, params});
    }
    void SendBufferedEvents() override {}
    void CheckAndFixDependencies(std::function<void(bool, const std::string&)> done) override {
        done(true, "Available");
    }
    void LogEvent(const std::string& name, const EventParams&) override { Names.push_back(name); }

    int Count(const std::string& name) const { return int(std::count(Names.begin(), Names.end(), name)); }
    // The parameters of the last product event of that name.
    EventParams Last(const std::string& name) const {
        for (auto it = Products.rbegin(); it != Products.rend(); ++it)
            if (it->first == name) return it->second;
        return {};
    }

    std::vector<std::string> Names;
    std::vector<std::pair<std::string, EventParams>> Products;
};

// The journal comes first among the bases, so it outlives the world that reports to it.
struct AnalyticsJournalHolder {
    AnalyticsJournal journal;
};

// A game world whose ad SDK is the local one with fixed delays (initialised 0.5 s after start, every load
// answering 1 s later) and the build's ad units, and whose analytics go to a journal. Shown ads wait for
// the test to play the user.
class AdsServiceTest : protected AnalyticsJournalHolder, public FlowTest {
protected:
    AdsServiceTest() {
        AnalyticsSdks::SetEvents(&journal);
        AnalyticsSdks::SetNavigation(&journal);
        AdsServiceSettings ids;
        engine::Resources::LoadRecord(AdsServiceSettings::Resource, ids);
        engine::AdsSettings s;
        s.InterstitialUnit = ids.InterId;
        s.RewardedUnit = ids.RewardId;
        s.Mode = engine::AdsMode::Modal;
        s.CloseDelay = 1.f;
        s.RewardDelay = 2.f;
        s.InitDelayMin = s.InitDelayMax = 0.5f;
        s.LoadLatencyMin = s.LoadLatencyMax = 1.f;
        s.FillRate = 1.f;
        sdk = &world.GetSystem<engine::LocalAdsSdk>();
        sdk->Configure(s);
    }
    // The root object's service; made on first use, so the SDK may be set up differently first.
    AdsMaxService& Ads() { return *dynamic_cast<AdsMaxService*>(GameMaster::Instance()->AdsService()); }
    data::Settings& GameSettings() { return *GameMaster::Instance()->Data()->LoadData<data::Settings>(); }
    engine::Network& Net() { return world.GetSystem<engine::Network>(); }
    // Start-up through the first load: SDK ready at 0.5 s, load at 5.5 s, both ads ready at 6.5 s.
    void RunToFirstLoad() {
        Ads();
        world.RunSeconds(7.f, 20.f);
    }
    // The ad on screen is watched to its end and closed.
    void WatchAd() {
        world.RunFrames(2);
        sdk->WatchToEnd();
        world.RunFrames(3);
    }
    IAdsService::OnEnd Note() {
        return [this](bool a) { answers.push_back(a); };
    }

    engine::LocalAdsSdk* sdk = nullptr;
    std::vector<bool> answers;
};

}  // namespace game::testing
