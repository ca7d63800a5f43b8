/*
 * Drives the ad agent as a game would and checks what a simulated network reports back, in which
 * order and at what time. Each test but the last creates its own runtime, initialises ad units
 * through the global agent, advances simulated time and presses the overlay's or banner's buttons;
 * the runtime records the events, errors and placements heard. Events arrive in a later frame than
 * the call that caused them, so tests run at least one frame before reading them. Timing checks
 * allow a few frames of tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"
#include "sdk/ads/TestAdBanner.h"
#include "sdk/ads/TestAdOverlay.h"
#include "tests/sdk/ads/TestAdRuntime.h"

using AdTests::TestAdRuntime;
using Sdk::IronSource;
using Sdk::IronSourceAdUnits;
using Sdk::TestAdMode;
using Names = std::vector<std::string>;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Initialising the rewarded video unit also starts its loading. That is why the event lists of
// several tests contain "onRewardedVideoAvailabilityChangedEvent(true)" although they never ask
// for a video.
void InitAllUnits(TestAdRuntime& ads) {
    IronSource::Agent().init("e26c1fa0",
                             {IronSourceAdUnits::REWARDED_VIDEO, IronSourceAdUnits::BANNER,
                              IronSourceAdUnits::INTERSTITIAL});
}

}  // namespace

TEST(TestAdNetwork, AnInterstitialLoadsShowsAndClosesOnlyThroughItsCloseButton) {
    TestAdRuntime ads;
    InitAllUnits(ads);
    IronSource::Agent().loadInterstitial();
    EXPECT_FALSE(IronSource::Agent().isInterstitialReady());
    // The two runs straddle the load time of half a second, which is 30 frames: about 28 frames
    // pass here and three more follow, ending just after the load is due.
    ads.RunSeconds(0.5 - 2 * Frame);
    EXPECT_FALSE(IronSource::Agent().isInterstitialReady()) << "a load takes its time";
    ads.RunFrames(3);
    ASSERT_TRUE(IronSource::Agent().isInterstitialReady());
    EXPECT_NEAR(ads.TimeOf("onInterstitialAdReadyEvent"), 0.5, 1.5 * Frame);

    // The count is taken right before the call, so the comparison shows that the opened event is
    // queued for a later frame even though the overlay exists at once.
    const size_t heardBefore = ads.heard.size();
    IronSource::Agent().showInterstitial();
    EXPECT_EQ(ads.heard.size(), heardBefore) << "nothing is raised inside a call";
    ASSERT_NE(ads.network->GetOverlay(), nullptr);
    EXPECT_FALSE(IronSource::Agent().isInterstitialReady()) << "a shown ad is used up";
    ads.RunSeconds(20);
    ASSERT_TRUE(ads.network->IsShowing()) << "in a window only the viewer closes an ad";
    EXPECT_EQ(ads.network->GetOverlay()->GetCountdownText(), "Ad over");

    ads.Press(*ads.network->GetOverlay()->GetCloseButton());
    EXPECT_FALSE(ads.network->IsShowing());
    // Closing takes effect immediately, but the closed event needs this frame to be delivered.
    ads.RunFrames(1);
    EXPECT_EQ(ads.Names(),
              (Names{"onInterstitialAdReadyEvent", "onRewardedVideoAvailabilityChangedEvent(true)",
                     "onInterstitialAdOpenedEvent", "onInterstitialAdClosedEvent"}));
    EXPECT_EQ(ads.runtime.GetPersistentScene().Find("Test Ad"), nullptr) << "the overlay is gone";
}

// Each case closes the video 4 or 6 seconds after it was shown, on either side of its length of 5
// seconds. In `Fill` mode the reward comes before the close event, in `Late` mode half a second
// after it; an early close brings no reward in either mode.
TEST(TestAdNetwork, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
    struct Case {
        const char* name;
        TestAdMode mode;
        double closeAfter;
        Names heard;
    };
    const Names start{"onRewardedVideoAvailabilityChangedEvent(true)",
                      "onRewardedVideoAdOpenedEvent",
                      "onRewardedVideoAvailabilityChangedEvent(false)"};
    // Appends a case's own ending to the events shared by every case: the first video becomes
    // available, opens, and by opening stops being available.
    const auto with = [&start](Names tail) {
        Names all = start;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const Case cases[] = {
        {"watched to the end", TestAdMode::Fill, 6.0,
         with({"onRewardedVideoAdRewardedEvent", "onRewardedVideoAdClosedEvent"})},
        {"closed early", TestAdMode::Fill, 4.0, with({"onRewardedVideoAdClosedEvent"})},
        {"reward after the close", TestAdMode::Late, 6.0,
         with({"onRewardedVideoAdClosedEvent", "onRewardedVideoAdRewardedEvent"})},
        {"closed early, late mode", TestAdMode::Late, 4.0, with({"onRewardedVideoAdClosedEvent"})},
    };
    // Loads slower than the late reward's half second, so the next video comes after it.
    auto tuned = std::make_shared<Sdk::TestAdNetworkSettings>();
    tuned->loadSeconds = 2.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestAdRuntime ads(c.mode, false, tuned);
        IronSource::Agent().init("e26c1fa0", {IronSourceAdUnits::REWARDED_VIDEO});
        // Just longer than the tuned load time of 2 seconds, so the first video is ready.
        ads.RunSeconds(2.1);
        ASSERT_TRUE(IronSource::Agent().isRewardedVideoAvailable());
        IronSource::Agent().showRewardedVideo();
        EXPECT_FALSE(IronSource::Agent().isRewardedVideoAvailable());
        const double shownAt = ads.Now();
        ads.RunSeconds(c.closeAfter);
        ads.Press(*ads.network->GetOverlay()->GetCloseButton());
        ads.RunSeconds(1.0);  // past any late reward, short of the next video's load
        EXPECT_EQ(ads.Names(), c.heard);
        // A placement is recorded only when a reward was paid, so the cases closed early skip
        // these checks.
        if (!ads.placements.empty()) {
            EXPECT_EQ(ads.placements.front().ToString(), "DefaultRewardedVideo : Virtual Item : 1");
            const double rewardAt = ads.TimeOf("onRewardedVideoAdRewardedEvent");
            // A late reward is timed from the close event, a normal one from the moment of
            // showing: closing at 6 seconds still puts the normal reward at 5.
            const double expected = c.mode == TestAdMode::Late
                                        ? ads.TimeOf("onRewardedVideoAdClosedEvent") + 0.5
                                        : shownAt + 5.0;
            EXPECT_NEAR(rewardAt, expected, 2.5 * Frame);
        }
        // With the second already run, this makes 2 seconds since the close, the tuned load time.
        // The next load counts from the close: counted from the show, it would have finished
        // during the ad and added an event to the list above.
        ads.RunSeconds(1.0);
        EXPECT_TRUE(IronSource::Agent().isRewardedVideoAvailable())
            << "the next video loads by itself";
    }
}

TEST(TestAdNetwork, NoFillAndFailedShowsReportTheirCodeAndDescription) {
    auto tuned = std::make_shared<Sdk::TestAdNetworkSettings>();
    // A code and text set only here prove, in the `Fail` block, that failed shows report the
    // settings. The `NoFill` block uses the same settings, yet its errors keep their own codes and
    // texts.
    tuned->showFailureCode = 777;
    tuned->showFailureDescription = "Show Fail - the test says so";
    {
        SCOPED_TRACE("nofill");
        TestAdRuntime ads(TestAdMode::NoFill, false, tuned);
        InitAllUnits(ads);
        IronSource::Agent().loadInterstitial();
        ads.RunSeconds(2);
        EXPECT_FALSE(IronSource::Agent().isInterstitialReady());
        EXPECT_FALSE(IronSource::Agent().isRewardedVideoAvailable());
        IronSource::Agent().showInterstitial();
        IronSource::Agent().showRewardedVideo();
        ads.RunFrames(1);
        EXPECT_FALSE(ads.network->IsShowing());
        EXPECT_EQ(ads.Names(),
                  (Names{"onInterstitialAdLoadFailedEvent", "onInterstitialAdShowFailedEvent",
                         "onRewardedVideoAdShowFailedEvent"}));
        // The errors stand in the same order as the events above: the failed load, then the
        // interstitial's show, then the video's show. A video without fill brings no load error
        // and no availability event.
        ASSERT_EQ(ads.errors.size(), 3u);
        EXPECT_EQ(ads.errors[0].getCode(), 1158);
        EXPECT_EQ(ads.errors[0].getDescription(), "Load Fail - No fill");
        EXPECT_EQ(ads.errors[1].getCode(), 509) << "nothing loaded, nothing to show";
        EXPECT_EQ(ads.errors[2].getDescription(), "Show Fail - No ads to show");
    }
    {
        SCOPED_TRACE("fail");
        TestAdRuntime ads(TestAdMode::Fail, false, tuned);
        InitAllUnits(ads);
        IronSource::Agent().loadInterstitial();
        ads.RunSeconds(1);
        ASSERT_TRUE(IronSource::Agent().isInterstitialReady());
        ASSERT_TRUE(IronSource::Agent().isRewardedVideoAvailable());
        // Both shows are requested in the same frame. The first one fails without opening an
        // overlay, and each request reports its own error.
        IronSource::Agent().showInterstitial();
        IronSource::Agent().showRewardedVideo();
        ads.RunFrames(1);
        EXPECT_FALSE(ads.network->IsShowing());
        ASSERT_EQ(ads.errors.size(), 2u);
        for (const Sdk::IronSourceError& error : ads.errors) {
            EXPECT_EQ(error.getCode(), 777);
            EXPECT_EQ(error.getDescription(), "Show Fail - the test says so");
        }
        EXPECT_EQ(ads.Names().back(), "onRewardedVideoAdShowFailedEvent");
    }
}

// A headless ad closes itself after 5.5 seconds of its own clock. With a pause of 3 seconds the
// close is expected 8.5 seconds after opening, because the runtime goes on while the ad's clock
// stands still.
TEST(TestAdNetwork, HeadlessAdsCloseThemselvesAndAPausedApplicationStopsTheirClock) {
    struct Case {
        const char* name;
        double pauseSeconds;
    };
    for (const Case c : {Case{"running", 0.0}, Case{"paused for 3 s", 3.0}}) {
        SCOPED_TRACE(c.name);
        TestAdRuntime ads(TestAdMode::Fill, true);
        IronSource::Agent().init("e26c1fa0", {IronSourceAdUnits::REWARDED_VIDEO});
        ads.RunSeconds(1);
        IronSource::Agent().showRewardedVideo();
        ads.RunSeconds(1);
        // Both pause calls are made even when the pause lasts 0 seconds, so two calls are expected
        // in either case.
        IronSource::Agent().onApplicationPause(true);
        ads.RunSeconds(c.pauseSeconds);
        IronSource::Agent().onApplicationPause(false);
        // The ad has used about 1 second of its clock by now, so 10 more are ample for the
        // remaining 4.5.
        ads.RunSeconds(10);
        const double openedAt = ads.TimeOf("onRewardedVideoAdOpenedEvent");
        EXPECT_NEAR(ads.TimeOf("onRewardedVideoAdClosedEvent") - openedAt, 5.5 + c.pauseSeconds,
                    2.5 * Frame);
        EXPECT_NE(ads.TimeOf("onRewardedVideoAdRewardedEvent"), -1.0) << "5.5 s covers the video";
        EXPECT_EQ(ads.network->GetApplicationPauseCalls(), 2);
    }
}

TEST(TestAdNetwork, NotificationsWaitForTheReceiverAndALoadBeforeInitWaitsForInit) {
    TestAdRuntime ads;
    // The receiver goes before anything is requested, so no event of this test can be delivered
    // until a new one is created below.
    ads.receiver->GetGameObject().Destroy();
    IronSource::Agent().loadInterstitial();
    ads.RunSeconds(1);
    EXPECT_FALSE(IronSource::Agent().isInterstitialReady()) << "no init yet";
    InitAllUnits(ads);
    // The load requested before init was kept, not dropped: it finishes now without a second
    // request.
    ads.RunSeconds(1);
    EXPECT_TRUE(IronSource::Agent().isInterstitialReady());
    EXPECT_TRUE(ads.heard.empty()) << "no receiver, no notification";

    ads.runtime.GetActiveScene()
        ->CreateGameObject("Receiver")
        .AddComponent<Sdk::IronSourceEvents>();
    // One frame is enough for the new receiver to hear the events held back so far, in the order
    // in which they arose.
    ads.RunFrames(1);
    EXPECT_EQ(ads.Names(), (Names{"onInterstitialAdReadyEvent",
                                  "onRewardedVideoAvailabilityChangedEvent(true)"}));
}

TEST(TestAdNetwork, ABannerIsAStripAtItsEdgeWhoseTapOpensTheAdvertisersPage) {
    TestAdRuntime ads;
    IronSource::Agent().loadBanner(Sdk::IronSourceBannerSize::SMART,
                                   Sdk::IronSourceBannerPosition::BOTTOM);
    ads.RunFrames(1);
    EXPECT_EQ(ads.Names(), (Names{"onBannerAdLoadFailedEvent"})) << "before init";
    // Forgets the failure from before init, so the later list starts with the events that follow
    // it.
    ads.heard.clear();

    InitAllUnits(ads);
    IronSource::Agent().loadBanner(Sdk::IronSourceBannerSize::SMART,
                                   Sdk::IronSourceBannerPosition::BOTTOM);
    ads.RunSeconds(1);
    EXPECT_EQ(ads.network->GetBanner(), nullptr) << "loaded, not displayed yet";
    IronSource::Agent().displayBanner();
    ads.RunFrames(1);
    Sdk::TestAdBanner* banner = ads.network->GetBanner();
    ASSERT_NE(banner, nullptr);
    // The cast is unchecked and relies on the button's object having a `RectTransform`, which is
    // needed for its rectangle on the screen.
    const auto& strip =
        static_cast<Engine::RectTransform&>(banner->GetButton()->GetGameObject().GetTransform());
    const Engine::Rect area = strip.GetWorldRect();
    const Engine::Screen& screen = ads.runtime.GetScreen();
    EXPECT_NEAR(area.y, 0.0f, 0.5f);
    EXPECT_NEAR(area.width, static_cast<float>(screen.width), 0.5f)
        << "a smart banner spans the screen";
    // The strip is 50 units high at 3 pixels per unit on a screen 1080 wide, and scales with the
    // width: 150 pixels at 1080, 75 at 540.
    EXPECT_NEAR(area.height, 50.0f * 3.0f * screen.width / 1080.0f, 0.5f);

    ads.Press(*banner->GetButton());
    ASSERT_NE(ads.network->GetOverlay(), nullptr);
    EXPECT_EQ(ads.network->GetOverlay()->GetFormat(), Sdk::TestAdOverlay::Format::AdvertiserPage);
    // A frame runs between opening and closing the page, so the click and presented events go out
    // before the dismissed one.
    ads.RunFrames(1);
    ads.Press(*ads.network->GetOverlay()->GetCloseButton());
    ads.RunFrames(1);
    EXPECT_EQ(ads.Names(),
              (Names{"onRewardedVideoAvailabilityChangedEvent(true)", "onBannerAdLoadedEvent",
                     "onBannerAdClickedEvent", "onBannerAdScreenPresentedEvent",
                     "onBannerAdScreenDismissedEvent"}));

    // Hiding keeps the loaded ad, so displaying it again needs no new load. Destroying discards
    // it, and a display request alone then brings nothing back. None of these steps needs a frame
    // to take effect.
    IronSource::Agent().hideBanner();
    EXPECT_EQ(ads.network->GetBanner(), nullptr);
    IronSource::Agent().displayBanner();
    EXPECT_NE(ads.network->GetBanner(), nullptr);
    IronSource::Agent().destroyBanner();
    IronSource::Agent().displayBanner();
    EXPECT_EQ(ads.network->GetBanner(), nullptr) << "a destroyed banner must be loaded again";

    IronSource::Agent().loadBanner(Sdk::IronSourceBannerSize::BANNER,
                                   Sdk::IronSourceBannerPosition::TOP);
    // No `displayBanner` follows this load, yet the banner is expected to exist: a display request
    // made earlier still counts once a new banner has loaded.
    ads.RunSeconds(1);
    const auto& top = static_cast<Engine::RectTransform&>(
        ads.network->GetBanner()->GetButton()->GetGameObject().GetTransform());
    // Heights are measured from the bottom of the screen, so a banner at the top ends at the
    // screen height, just as the bottom one began at 0.
    EXPECT_NEAR(top.GetWorldRect().Max().y, static_cast<float>(screen.height), 0.5f);
    // Unlike the smart size, this one has a fixed width of 320 units, which is 960 pixels on a
    // screen 1080 wide.
    EXPECT_NEAR(top.GetWorldRect().width, 320.0f * 3.0f * screen.width / 1080.0f, 0.5f);
}

TEST(TestAdNetwork, WithoutANetworkTheAgentLoadsNothingAndHasNoAd) {
    // No `TestAdRuntime` is created here, so the global agent has no network behind it. The test
    // also depends on earlier runtimes having left none attached, which the assertion checks
    // first.
    Sdk::IronSourceAgent& agent = IronSource::Agent();
    ASSERT_EQ(agent.GetNetwork(), nullptr);
    agent.init("e26c1fa0", {IronSourceAdUnits::INTERSTITIAL});
    agent.loadInterstitial();
    agent.showRewardedVideo();
    EXPECT_FALSE(agent.isInterstitialReady());
    EXPECT_FALSE(agent.isRewardedVideoAvailable());
}
