/*
 * Drives the ads service through a hand-operated adapter and checks what each order of reward,
 * close and failure does to the awaited result, the analytics events and the listeners. A test
 * awaits a show, raises adapter events as the network would, then runs frames so that the waiting
 * routine can go on. Whether a rewarded video is available comes from the SDK, not from the
 * adapter, so the SDK has to be started first; interstitial readiness comes from the adapter's
 * flag.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "integration/ads/AdsService.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"
#include "tests/integration/ads/AdsTestScene.h"
#include "tests/integration/ads/FakeAdsAdapter.h"

using AdTests::AdsTestScene;
using AdTests::FakeAdsAdapter;
using Integration::Ads::AdsService;
using Names = std::vector<std::string>;

namespace {

// The same step AdsTestScene runs its frames with, so tolerances can be given in frames.
constexpr double Frame = 1.0 / 60.0;

/// The ads service over an adapter the test drives, in a game scene whose SDK has a rewarded
/// video ready.
class AdsServiceTest : public testing::Test {
  protected:
    AdsServiceTest() : service(adapter, *ads.scheduler, ads.runtime->GetLog()) {
        // The scene member has already added the test-ad network by now. The second of frames
        // after this call gives it time to load the rewarded video the tests rely on.
        Sdk::IronSource::Agent().init("e26c1fa0", {Sdk::IronSourceAdUnits::REWARDED_VIDEO});
        ads.RunSeconds(1);
    }

    // The order matters: the service is built from the two members above it and is destroyed
    // before them.
    AdsTestScene ads;
    FakeAdsAdapter adapter;
    AdsService service;
};

}  // namespace

TEST(AdsService, ARewardedResultWaitsOneRealSecondAfterTheCloseForALateReward) {
    struct Case {
        const char* name;
        std::optional<double> rewardAfterClose;  // negative: before the close; none: no reward
        bool result;
        Names events;
    };
    const Case cases[] = {
        {"reward, then close", -0.5, true, {"rewarded_show", "rewarded_closed"}},
        {"close, reward 0.5 s later", 0.5, true, {"rewarded_closed", "rewarded_show"}},
        {"close, reward 1.5 s later", 1.5, false, {"rewarded_closed"}},
        {"closed before the end", std::nullopt, false, {"rewarded_closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case starts with no result and an empty event file.
        AdsTestScene scene;
        FakeAdsAdapter fake;
        AdsService rewarded(fake, *scene.scheduler, scene.runtime->GetLog());
        Sdk::IronSource::Agent().init("e26c1fa0", {Sdk::IronSourceAdUnits::REWARDED_VIDEO});
        scene.RunSeconds(1);
        std::vector<std::string> placements;
        auto heard = rewarded.OnRewardedPlacement.Subscribe(
            [&placements](const std::string& text) { placements.push_back(text); });

        scene.Await(rewarded.ShowRewardedAwaitable());
        EXPECT_EQ(fake.showRewardedCalls, 1);
        scene.RunSeconds(3);
        // A negative time only means that the reward comes first; its size is not used as a delay.
        const bool rewardFirst = c.rewardAfterClose && *c.rewardAfterClose < 0;
        if (rewardFirst) fake.rewardedRewarded.Invoke("DefaultRewardedVideo : Revive : 1");
        fake.rewardedClose.Invoke();
        // Taken before another frame runs, so it is the exact time of the close.
        const double closedAt = scene.Now();
        if (c.rewardAfterClose && !rewardFirst) {
            scene.RunSeconds(*c.rewardAfterClose);
            fake.rewardedRewarded.Invoke("DefaultRewardedVideo : Revive : 1");
        }
        // Two more seconds carry each case past the one-second wait, even the one where no time
        // has passed since the close.
        scene.RunSeconds(2);
        ASSERT_TRUE(scene.result.has_value());
        EXPECT_EQ(*scene.result, c.result);
        // The wait can only end on a frame, so about 0.04 s of slack is allowed.
        EXPECT_NEAR(scene.resultAt - closedAt, 1.0, 2.5 * Frame)
            << "one real second after the close";
        // rewarded_show is sent with the reward and not when the video opens, so a reward after
        // the close puts it second and a missing or late one leaves it out.
        EXPECT_EQ(scene.EventNames(), c.events);
        EXPECT_EQ(placements, c.result ? Names{"DefaultRewardedVideo : Revive : 1"} : Names{})
            << "a reward after the second reaches nobody";
        for (const Engine::Json& event : scene.Events()) {
            EXPECT_EQ(event["parameters"]["placement"], "revive");
        }
        EXPECT_EQ(fake.rewardedRewarded.Count() + fake.rewardedClose.Count() +
                      fake.rewardedFailed.Count(),
                  0u)
            << "the show's listeners are gone";
    }
}

TEST_F(AdsServiceTest, ARewardedWaitIsRealTimeSoAStoppedGameClockDoesNotHoldTheResult) {
    // Scale 0 stops game time while real time goes on with each frame; a wait on game time would
    // never finish here.
    ads.runtime->GetTime().SetTimeScale(0.0f);
    ads.Await(service.ShowRewardedAwaitable());
    adapter.rewardedRewarded.Invoke("revive : Revive : 1");
    adapter.rewardedClose.Invoke();
    ads.RunSeconds(1.1);
    ASSERT_TRUE(ads.result.has_value());
    EXPECT_TRUE(*ads.result);
}

TEST_F(AdsServiceTest, ARewardedShowFailureIsFalseAtOnceLoggedAndReported) {
    ads.Await(service.ShowRewardedAwaitable());
    adapter.rewardedFailed.Invoke("509 : Show Fail - No ads to show");
    // A single frame is enough, as a failure skips the second that a close has to wait.
    ads.RunFrames(1);
    ASSERT_TRUE(ads.result.has_value());
    EXPECT_FALSE(*ads.result);
    const std::vector<Engine::Json> events = ads.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "rewarded_failed");
    EXPECT_EQ(events[0]["parameters"]["placement"], "revive");
    EXPECT_EQ(events[0]["parameters"]["error"], "509 : Show Fail - No ads to show");
    adapter.rewardedClose.Invoke();  // an outcome after the result changes nothing
    ads.RunSeconds(2);
    EXPECT_EQ(ads.EventNames(), (Names{"rewarded_failed"}));
    // Comes last because reading the log ends the runtime, after which the scene can run no more
    // frames.
    EXPECT_NE(ads.EndAndReadLog().find("[error] 509 : Show Fail - No ads to show"),
              std::string::npos);
}

TEST_F(AdsServiceTest, NothingToShowIsFalseAtOnceWithoutAnEvent) {
    // The SDK's rewarded video is taken by another show; the adapter has no interstitial.
    Sdk::IronSource::Agent().showRewardedVideo();
    ads.Await(service.ShowRewardedAwaitable());
    ASSERT_TRUE(ads.result.has_value()) << "complete before any frame";
    EXPECT_FALSE(*ads.result);
    ads.result.reset();
    ads.Await(service.ShowInterstitialAwaitable());
    ASSERT_TRUE(ads.result.has_value());
    EXPECT_FALSE(*ads.result);
    EXPECT_EQ(adapter.showRewardedCalls + adapter.showInterstitialCalls, 0);
    EXPECT_TRUE(ads.EventNames().empty());
    EXPECT_NE(ads.EndAndReadLog().find("Not Available rewarded"), std::string::npos);
}

TEST_F(AdsServiceTest, AShownAndClosedInterstitialIsTrueAndAsksForTheNextOne) {
    int closes = 0;
    auto closed = service.OnInterstitialClose.Subscribe([&] {
        ++closes;
        // Holds for the first close, when no load has been asked for yet. The second show below
        // fails, so this handler does not run again.
        EXPECT_EQ(adapter.loadInterstitialCalls, 0)
            << "the close is announced before the next load";
    });
    // Stays set for both shows, since the fake does not clear it when one starts.
    adapter.ready = true;
    ads.Await(service.ShowInterstitialAwaitable());
    EXPECT_EQ(adapter.showInterstitialCalls, 1);
    // Unlike the rewarded event, this one does not wait for an outcome.
    EXPECT_EQ(ads.EventNames(), (Names{"interstitial_show"})) << "sent with the request";
    ads.RunSeconds(1);
    EXPECT_FALSE(ads.result.has_value());
    adapter.interstitialClose.Invoke();
    ads.RunFrames(1);
    ASSERT_TRUE(ads.result.has_value());
    EXPECT_TRUE(*ads.result);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(adapter.loadInterstitialCalls, 1);

    // A second show fails; the finished first one hears nothing of it.
    ads.result.reset();
    ads.Await(service.ShowInterstitialAwaitable());
    adapter.interstitialFailed.Invoke("520 : No internet connection");
    // The failure has settled the show, so this close is not announced and asks for no load; both
    // counts stay at 1.
    adapter.interstitialClose.Invoke();
    ads.RunFrames(1);
    ASSERT_TRUE(ads.result.has_value());
    EXPECT_FALSE(*ads.result);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(adapter.loadInterstitialCalls, 1);
    const std::vector<Engine::Json> events = ads.Events();
    ASSERT_EQ(ads.EventNames(),
              (Names{"interstitial_show", "interstitial_show", "interstitial_failed"}));
    EXPECT_EQ(events[2]["parameters"]["error"], "520 : No internet connection");
    // Zero listeners after one closed and one failed show means that either ending removes both
    // subscriptions.
    EXPECT_EQ(adapter.interstitialClose.Count(), 0u);
    EXPECT_EQ(adapter.interstitialFailed.Count(), 0u);
}

TEST_F(AdsServiceTest, RelaysTheAdaptersReadinessAndStartsIt) {
    int ready = 0;
    std::vector<bool> availability;
    auto a = service.OnInterstitialReady.Subscribe([&] { ++ready; });
    auto b =
        service.OnRewardedVideoAvailability.Subscribe([&](bool on) { availability.push_back(on); });
    // No show is running, so these events pass through the service's own lasting subscriptions.
    adapter.interstitialReady.Invoke();
    adapter.availability.Invoke(true);
    adapter.availability.Invoke(false);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(availability, (std::vector<bool>{true, false}));
    service.Initialize();
    EXPECT_EQ(adapter.initializeCalls, 1);
}
