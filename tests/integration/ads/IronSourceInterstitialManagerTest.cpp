/*
 * Checks when the interstitial manager lets an ad through and when it retries a failed load. Shows
 * are paced by game time, which stands still while an ad is open, but the retry wait is measured
 * on a wall clock. The fixture replaces that clock and the network check with fields which the
 * tests set by hand. Its constructor runs one second of frames, so the first load has succeeded or
 * failed before a test begins.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "integration/ads/IronSourceInterstitialManager.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/sdk/ads/TestAdRuntime.h"

using AdTests::TestAdRuntime;
using Integration::Ads::AdsPlace;
using Integration::Ads::IronSourceInterstitialManager;

namespace {

/// The manager on a reachable network with a wall clock the test moves by hand.
struct ManagedAds {
    // The log file is opened before anything else, so that it also holds what is written while the
    // SDK and the manager start.
    explicit ManagedAds(Sdk::TestAdMode mode) : ads(mode, /*headless=*/false) {
        ads.runtime.GetLog().OpenFile(logFolder.Path());
        Sdk::IronSource::Agent().init("e26c1fa0", {Sdk::IronSourceAdUnits::REWARDED_VIDEO,
                                                   Sdk::IronSourceAdUnits::INTERSTITIAL});
        manager = &ads.runtime.GetActiveScene()
                       ->CreateGameObject("Ads")
                       .AddComponent<IronSourceInterstitialManager>();
        // Both functions read the fields anew at each call, so a test changes the time or the
        // network by plain assignment. They capture this, so the struct must stay where it was
        // built.
        manager->SetClock([this] { return now; });
        manager->SetReachability([this] { return reachable; });
        ads.RunSeconds(1);
    }
    void RunUntilGameTime(double seconds) {
        while (ads.runtime.GetTime().GameTime() < seconds - 1e-9) ads.RunFrames(1);
    }

    // Declared before the runtime and so removed after it, when the log inside is no longer in
    // use.
    EngineTests::TempFolder logFolder;
    TestAdRuntime ads;
    IronSourceInterstitialManager* manager = nullptr;
    // Running frames does not advance this clock; it moves only when a test assigns it.
    std::chrono::system_clock::time_point now{std::chrono::hours(500000)};
    bool reachable = true;
};

}  // namespace

TEST(IronSourceInterstitialManager, WaitsTwentySixSecondsAfterAnInterstitialAndThirtyAfterAVideo) {
    ManagedAds managed(Sdk::TestAdMode::Fill);
    TestAdRuntime& ads = managed.ads;
    // Opened a frame after the show, when the clock reads 50; it stands still from then on.
    managed.RunUntilGameTime(50.0 - 1.0 / 60.0);
    managed.manager->Show(AdsPlace::revive);
    ASSERT_TRUE(ads.network->IsShowing());
    ads.RunFrames(1);
    EXPECT_EQ(ads.runtime.GetTime().TimeScale(), 0.0f) << "the game clock stops while it is open";
    // Ten seconds of frames with the ad open must not count towards the wait.
    ads.RunSeconds(10);
    ads.Press(*ads.network->GetOverlay()->GetCloseButton());
    ads.RunFrames(1);
    EXPECT_EQ(ads.runtime.GetTime().TimeScale(), 1.0f);
    EXPECT_NEAR(ads.runtime.GetTime().GameTime(), 50.0, 1e-6) << "closed at 50 of game time";
    ads.RunSeconds(1);
    ASSERT_TRUE(Sdk::IronSource::Agent().isInterstitialReady()) << "the next one was asked for";

    // The ad closed at 50, so the next is allowed at 50 + 26 = 76 and 75.9 is too early.
    managed.RunUntilGameTime(75.9);
    managed.manager->Show(AdsPlace::revive);
    EXPECT_FALSE(ads.network->IsShowing());
    managed.RunUntilGameTime(76.0);
    EXPECT_TRUE(managed.manager->ByRewardedAviliable());
    // The wait after the interstitial is over at 76, but this starts the longer one, which ends at
    // 76 + 30 = 106.
    managed.manager->OnRewardedShowed();  // a rewarded video closed at 76
    EXPECT_FALSE(managed.manager->ByInterstitialAviliable());
    managed.manager->Show(AdsPlace::revive);
    EXPECT_FALSE(ads.network->IsShowing());
    managed.RunUntilGameTime(106.0);
    managed.manager->Show(AdsPlace::revive);
    EXPECT_TRUE(ads.network->IsShowing());
}

TEST(IronSourceInterstitialManager, ShowLogsWhyAndAnUnreachableNetworkShowsNothing) {
    ManagedAds managed(Sdk::TestAdMode::Fill);
    // At 31 an ad is loaded and both waits are over, so the unreachable network is all that stops
    // the show.
    managed.RunUntilGameTime(31.0);
    managed.reachable = false;
    EXPECT_FALSE(managed.manager->Available());
    managed.manager->Show(AdsPlace::revive);
    EXPECT_FALSE(managed.ads.network->IsShowing());
    managed.ads.runtime.GetLog().Error("end");  // flushes the file
    const std::string log = EngineTests::TempFolder::Read(managed.logFolder / "larkspindle.log");
    // Each text begins at a "]", so what the log puts before it is not compared. The last one
    // gives the reason for the refusal: not available, though both waits would allow it.
    for (const char* line :
         {"] False\n", "] IronSource.Agent.isInterstitialReady() True\n",
          "] <color = green>revive</color>\n",
          "] False Available    True ByInterstitialAviliable   True ByRewardedAviliable\n"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << log;
    }
}

TEST(IronSourceInterstitialManager, AFailedLoadIsRetriedWhenTheSecondsOfTheWaitPassThree) {
    ManagedAds managed(Sdk::TestAdMode::NoFill);
    TestAdRuntime& ads = managed.ads;
    ASSERT_EQ(ads.Names().back(), "onInterstitialAdLoadFailedEvent");
    // The wall clock has not moved since the start, so this is also the time of the failure.
    const auto failedAt = managed.now;
    // From here a load would succeed, so a ready interstitial proves that a retry was made.
    ads.network->SetMode(Sdk::TestAdMode::Fill);
    managed.reachable = false;
    struct Step {
        double secondsAfter;
        bool reachable;
        bool reloaded;
    };
    // Only whole seconds count, and they must exceed 3: 3.0 and 3.99 both count as 3, while 4.0
    // counts as 4 and reloads. The network returning at 2.0 does not shorten the wait.
    const Step steps[] = {{1.0, false, false},
                          {2.0, true, false},
                          {3.0, true, false},
                          {3.99, true, false},
                          {4.0, true, true}};
    for (const Step& step : steps) {
        managed.now =
            failedAt + std::chrono::milliseconds(static_cast<int>(step.secondsAfter * 1000));
        managed.reachable = step.reachable;
        ads.RunFrames(1);
        ads.RunSeconds(0.6);  // long enough for a load that was started
        EXPECT_EQ(Sdk::IronSource::Agent().isInterstitialReady(), step.reloaded)
            << step.secondsAfter;
    }
}
