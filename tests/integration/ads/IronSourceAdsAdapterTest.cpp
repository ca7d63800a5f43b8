/*
 * Checks the adapter between the game and the ad SDK in both directions: SDK notifications come
 * out as adapter events, and adapter calls change what the test-ad network shows. The fixture
 * subscribes to the adapter's events in its constructor and writes each one as a line of text into
 * a single list. Tests compare that list whole, so an extra or repeated event fails them just as a
 * missing one does. Starting the SDK is a separate step from the adapter's Initialize, and the
 * tests that need ads do it themselves.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "integration/ads/IntegrationInitHelper.h"
#include "integration/ads/IronSourceAdsAdapter.h"
#include "integration/core/MonoEventsBroadcaster.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"
#include "sdk/ads/TestAdBanner.h"
#include "tests/integration/ads/AdsTestScene.h"

using AdTests::AdsTestScene;
using Integration::Ads::IronSourceAdsAdapter;
using Kind = Sdk::IronSourceNotification::Kind;

namespace {

/// The adapter over the test-ad network, with every adapter event written down as
/// "<event>" or "<event>: <argument>".
class IronSourceAdsAdapterTest : public testing::Test {
  protected:
    // The listeners are attached before a test can call Initialize, so no event raised during or
    // after that call is missed.
    IronSourceAdsAdapterTest()
        : broadcaster(ads.scene->CreateGameObject("Broadcaster")
                          .AddComponent<Core::MonoEventsBroadcaster>()),
          adapter("a1f4e07b", "e26c1fa0", broadcaster, ads.runtime->GetLog()) {
        Listen(adapter.RewardedVideoAvailabilityChangedEvent(),
               "RewardedVideoAvailabilityChangedEvent");
        Listen(adapter.InterstitialAdReadyEvent(), "InterstitialAdReadyEvent");
        Listen(adapter.RewardedCloseEvent(), "RewardedCloseEvent");
        Listen(adapter.RewardedFailedEvent(), "RewardedFailedEvent");
        Listen(adapter.RewardedRewardedEvent(), "RewardedRewardedEvent");
        Listen(adapter.InterstitialCloseEvent(), "InterstitialCloseEvent");
        Listen(adapter.InterstitialShowEvent(), "InterstitialShowEvent");
        Listen(adapter.InterstitialFailedEvent(), "InterstitialFailedEvent");
    }

    // Takes an event with any argument list. The lambda copies the name, because the parameter is
    // gone by the time the event fires, and captures this, so the fixture has to outlive the
    // subscription.
    template <class... Args>
    void Listen(Engine::Event<Args...>& event, std::string name) {
        subscriptions.push_back(event.Subscribe([this, name](Args... args) {
            // The fold adds ": " and the text of each argument in turn; an event without arguments
            // leaves the bare name. A flag of true gives "RewardedVideoAvailabilityChangedEvent:
            // true".
            std::string line = name;
            ((line += ": " + Text(args)), ...);
            heard.push_back(line);
        }));
    }
    static std::string Text(bool flag) { return flag ? "true" : "false"; }
    static std::string Text(const std::string& text) { return text; }

    // The order matters: the broadcaster is made in the scene and the adapter is made from the
    // broadcaster. Destruction runs the other way, so the subscriptions end first, while the list
    // and the adapter still exist.
    AdsTestScene ads;
    Core::MonoEventsBroadcaster& broadcaster;
    IronSourceAdsAdapter adapter;
    std::vector<std::string> heard;
    std::vector<Engine::Subscription> subscriptions;
};

// Fields other than the kind keep their defaults; a case that needs an error, a placement or a
// flag sets it afterwards.
Sdk::IronSourceNotification Notification(Kind kind) {
    Sdk::IronSourceNotification notification;
    notification.kind = kind;
    return notification;
}

}  // namespace

TEST_F(IronSourceAdsAdapterTest, EachSdkNotificationOfTheTableBecomesItsAdapterEvent) {
    struct Case {
        Sdk::IronSourceNotification notification;
        const char* heard;  // nullptr: the adapter ignores it
    };
    // An error reaches the listeners as one text, code and message joined by " : ", so 509 arrives
    // as "509 : Show Fail - No ads to show".
    auto failed = [](Kind kind, int code, const char* text) {
        Sdk::IronSourceNotification n = Notification(kind);
        n.error = Sdk::IronSourceError(code, text);
        return n;
    };
    Sdk::IronSourceNotification available = Notification(Kind::RewardedVideoAvailabilityChanged);
    available.available = true;
    Sdk::IronSourceNotification rewarded = Notification(Kind::RewardedVideoAdRewarded);
    // The three parts of a placement are flattened the same way, into "DefaultRewardedVideo :
    // Revive : 1".
    rewarded.placement = Sdk::IronSourcePlacement("DefaultRewardedVideo", "Revive", 1);
    const Case cases[] = {
        {Notification(Kind::InterstitialAdReady), "InterstitialAdReadyEvent"},
        {available, "RewardedVideoAvailabilityChangedEvent: true"},
        {Notification(Kind::RewardedVideoAdClosed), "RewardedCloseEvent"},
        {failed(Kind::RewardedVideoAdShowFailed, 509, "Show Fail - No ads to show"),
         "RewardedFailedEvent: 509 : Show Fail - No ads to show"},
        {rewarded, "RewardedRewardedEvent: DefaultRewardedVideo : Revive : 1"},
        {Notification(Kind::InterstitialAdClosed), "InterstitialCloseEvent"},
        {failed(Kind::InterstitialAdShowFailed, 520, "No internet connection"),
         "InterstitialFailedEvent: 520 : No internet connection"},
        {Notification(Kind::InterstitialAdOpened), nullptr},
        {failed(Kind::InterstitialAdLoadFailed, 1158, "Load Fail - No fill"), nullptr},
        {Notification(Kind::RewardedVideoAdOpened), nullptr},
        {Notification(Kind::BannerAdLoaded), nullptr},
    };
    adapter.Initialize();
    auto* receiver = ads.scene->FindObjectOfType<Sdk::IronSourceEvents>();
    // Notifications are handed to the receiver directly, so the mapping is tried without loading
    // or showing an ad. Clearing the list per case means that an ignored kind has to leave it
    // empty.
    for (const Case& c : cases) {
        heard.clear();
        receiver->Deliver(c.notification);
        EXPECT_EQ(heard, c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{})
            << static_cast<int>(c.notification.kind);
    }
}

TEST_F(IronSourceAdsAdapterTest,
       InitializeConnectsOncePreparesTheFirstInterstitialAndForwardsPauses) {
    adapter.Initialize();
    // The repeated call must add nothing: a second subscription would put two ready lines into the
    // list below.
    adapter.Initialize();
    EXPECT_TRUE(ads.network->IsIntegrationValidated());
    EXPECT_TRUE(ads.network->TracksNetworkState());
    // The SDK starts only after the adapter asked for its first interstitial, so that request has
    // to survive until init.
    Sdk::IronSource::Agent().init("e26c1fa0", {Sdk::IronSourceAdUnits::INTERSTITIAL});
    ads.RunSeconds(1);
    EXPECT_TRUE(adapter.IsInterstitialReady()) << "the load asked for before init went ahead";
    EXPECT_EQ(heard, (std::vector<std::string>{"InterstitialAdReadyEvent"})) << "subscribed once";

    ads.runtime->SendApplicationPause(true);
    ads.runtime->SendApplicationPause(false);
    // One pause and one resume, each forwarded once; a doubled hook would give 4 here.
    EXPECT_EQ(ads.network->GetApplicationPauseCalls(), 2);
    // With the pause helper on a template as well, the SDK hears each change twice.
    ads.scene->CreateGameObject("IntegrationObject")
        .AddComponent<Integration::Ads::IntegrationInitHelper>();
    ads.RunFrames(1);
    ads.runtime->SendApplicationPause(true);
    // The 2 calls from before plus 2 for this single change, one from the adapter and one from the
    // helper.
    EXPECT_EQ(ads.network->GetApplicationPauseCalls(), 4);
    EXPECT_NE(ads.EndAndReadLog().find("Initialize IronSrc"), std::string::npos);
}

TEST_F(IronSourceAdsAdapterTest, BannerNamesComeFromTheTablesAndAnUnknownNameRequestsNothing) {
    Sdk::IronSource::Agent().init("e26c1fa0", {Sdk::IronSourceAdUnits::BANNER});
    // Size and position are each looked up by name. The two calls have one valid name each, so
    // both lookups are shown to throw on their own.
    EXPECT_THROW(adapter.LoadBanner("HUGE", "BOTTOM"), std::out_of_range);
    EXPECT_THROW(adapter.LoadBanner("SMART", "MIDDLE"), std::out_of_range);
    adapter.ShowBanner();
    ads.RunSeconds(1);
    EXPECT_EQ(ads.network->GetBanner(), nullptr) << "nothing was loaded";

    adapter.LoadBanner("SMART", "BOTTOM");
    ads.RunSeconds(1);
    Sdk::TestAdBanner* banner = ads.network->GetBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(static_cast<int>(banner->GetPosition()), 2);
    // The cast is unchecked and relies on the banner's button being a UI object with a
    // RectTransform.
    const auto& strip =
        static_cast<Engine::RectTransform&>(banner->GetButton()->GetGameObject().GetTransform());
    EXPECT_NEAR(strip.GetWorldRect().width, static_cast<float>(ads.runtime->GetScreen().width),
                0.5f)
        << "a smart banner spans the screen";
    // Hiding keeps the loaded banner, so ShowBanner brings it back at once, with no frame run for
    // a new load. After DestroyBanner there is nothing left to bring back.
    adapter.HideBanner();
    EXPECT_EQ(ads.network->GetBanner(), nullptr);
    adapter.ShowBanner();
    EXPECT_NE(ads.network->GetBanner(), nullptr);
    adapter.DestroyBanner();
    adapter.ShowBanner();
    EXPECT_EQ(ads.network->GetBanner(), nullptr);
}

TEST_F(IronSourceAdsAdapterTest, ItsCallsReachTheSdkAndItsKeysStayWithIt) {
    EXPECT_EQ(adapter.IronSourceIosKey(), "a1f4e07b");
    EXPECT_EQ(adapter.IronSourceAndroidKey(), "e26c1fa0");
    Sdk::IronSource::Agent().init(
        "e26c1fa0", {Sdk::IronSourceAdUnits::REWARDED_VIDEO, Sdk::IronSourceAdUnits::INTERSTITIAL});
    // Only the interstitial is requested; the rewarded video becomes available after init without
    // a call from here.
    adapter.LoadInterstitial();
    ads.RunSeconds(1);
    ASSERT_TRUE(adapter.IsInterstitialReady());
    adapter.ShowInterstitial();
    EXPECT_TRUE(ads.network->IsShowing());
    // The interstitial has to be gone first, or the last check would pass because of it and not
    // because of the rewarded video.
    ads.network->CloseAd();
    adapter.ShowRewarded();
    EXPECT_TRUE(ads.network->IsShowing());
}
