/*
 * Checks the controller that decides when an ad may be offered and hands the result of a shown ad
 * to a callback. Interstitials go through a fake adapter whose events the tests raise by hand,
 * while the readiness of rewarded videos comes from the test-ad SDK. A closed interstitial or a
 * failed rewarded video starts a wait in game time, with its length taken from the remote
 * settings. Results are handled in the frame after the event, so the tests run a frame before they
 * look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/remote_settings/RemoteSettings.h"
#include "integration/ads/AdsService.h"
#include "integration/ads/WatchAdsController.h"
#include "integration/remote_config/LocalSettings.h"
#include "integration/remote_config/RemoteSettingsHandler.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"
#include "tests/integration/ads/AdsTestScene.h"
#include "tests/integration/ads/FakeAdsAdapter.h"

using AdTests::AdsTestScene;
using AdTests::FakeAdsAdapter;
using Integration::Ads::AdsService;
using Integration::Ads::WatchAdsController;

namespace {

/// The controller in a game scene over an adapter the test drives, with remote pacing the
/// test sets: by default 40 s after an interstitial and 25 s after a rewarded video.
class WatchAdsControllerTest : public testing::Test {
  protected:
    WatchAdsControllerTest()
        : service(adapter, *ads.scheduler, ads.runtime->GetLog()),
          remote(ads.runtime->AddModule(std::make_unique<Engine::RemoteSettings>(
              *ads.runtime, Engine::RemoteSettingsOptions{}, nullptr))) {
        // The local values differ from the remote 40 and 25, so a test that meets those numbers
        // knows the remote settings won.
        local->interstitialInterval = 30.0f;
        local->rewardedInterval = 30.0f;
        remote.Apply(R"({"interstitialInterval": 40, "rewardedInterval": 25})", "test");
        pacing = std::make_unique<Integration::RemoteConfig::RemoteSettingsHandler>(
            *local, remote, *ads.preferences, ads.runtime->GetLog());
        Engine::GameObject& object = ads.scene->CreateGameObject("WatchAdsController");
        object.BeginConstruction();
        controller = &object.AddComponent<WatchAdsController>();
        // The controller gets its service and pacing before the construction of its object is
        // finished.
        controller->Construct(service, *pacing);
        object.FinishConstruction();
        // The video needs some frames to load, so tests that want one run a second first.
        Sdk::IronSource::Agent().init("e26c1fa0", {Sdk::IronSourceAdUnits::REWARDED_VIDEO});
    }

    double GameTime() const { return ads.runtime->GetTime().GameTime(); }
    /// Runs 1/60 s frames until the game clock reads `seconds` after `from`.
    void RunGameSecondsAfter(double from, double seconds) {
        while (GameTime() - from < seconds - 1e-9) ads.RunFrames(1);
    }
    /// An interstitial shown and closed; returns the result the callback got.
    bool ShowAndCloseInterstitial() {
        adapter.ready = true;
        // Left empty until the callback runs, which keeps "no answer" apart from an answer of
        // false.
        std::optional<bool> got;
        controller->ShowInterstitialAwaitable([&](bool result) { got = result; });
        adapter.interstitialClose.Invoke();
        ads.RunFrames(1);
        EXPECT_TRUE(got.has_value());
        return got.value_or(false);
    }

    // The order matters: the service is built from the adapter and the scene's scheduler, and
    // remote refers to a module owned by the runtime in ads.
    AdsTestScene ads;
    FakeAdsAdapter adapter;
    AdsService service;
    Engine::RemoteSettings& remote;
    std::shared_ptr<Integration::RemoteConfig::LocalSettings> local =
        std::make_shared<Integration::RemoteConfig::LocalSettings>();
    std::unique_ptr<Integration::RemoteConfig::RemoteSettingsHandler> pacing;
    WatchAdsController* controller = nullptr;
};

}  // namespace

TEST_F(WatchAdsControllerTest, AFreshControllerOffersAReadyInterstitialAtOnce) {
    EXPECT_FALSE(controller->IsInterstitialAwailable()) << "none ready";
    // No wait applies before the first ad, so readiness alone is enough, even at the start of the
    // game clock.
    adapter.ready = true;
    EXPECT_TRUE(controller->IsInterstitialAwailable());
    remote.Apply(
        R"({"interstitialInterval": 40, "rewardedInterval": 25, "disableInterstitial": true})",
        "test");
    EXPECT_FALSE(controller->IsInterstitialAwailable()) << "switched off remotely";
}

TEST_F(WatchAdsControllerTest, AfterAnInterstitialTheNextWaitsTheIntervalOfGameTimeInclusive) {
    // Stops one frame short of 100, because the close is handled in the frame that follows and so
    // is stamped with 100.
    RunGameSecondsAfter(0.0, 100.0 - 1.0 / 60.0);
    EXPECT_TRUE(ShowAndCloseInterstitial());
    EXPECT_NEAR(controller->LastInterstitialTime(), 100.0, 1e-6) << "ended at 100";
    EXPECT_EQ(controller->Duration(), 40.0f);
    RunGameSecondsAfter(controller->LastInterstitialTime(), 39.9);
    EXPECT_FALSE(controller->IsInterstitialAwailable()) << "at 139.9";
    RunGameSecondsAfter(controller->LastInterstitialTime(), 40.0);
    EXPECT_TRUE(controller->IsInterstitialAwailable()) << "at 140";
}

TEST_F(WatchAdsControllerTest, AFailedReviveHoldsInterstitialsBackForTheRewardedInterval) {
    ads.RunSeconds(1);
    ASSERT_TRUE(controller->IsRewardedAwailable());
    std::optional<bool> revived;
    controller->ShowRewardedAwaitable([&](bool result) { revived = result; });
    adapter.rewardedFailed.Invoke("509 : Show Fail - No ads to show");
    ads.RunFrames(1);
    ASSERT_TRUE(revived.has_value());
    EXPECT_FALSE(*revived);
    // A failed video starts a wait too, with the rewarded 25 s and not the interstitial 40 s.
    EXPECT_EQ(controller->Duration(), 25.0f);
    adapter.ready = true;
    // Both limits are measured from the recorded end of the failed video, not from the moment it
    // was asked for.
    const double failedAt = controller->LastInterstitialTime();
    RunGameSecondsAfter(failedAt, 24.9);
    EXPECT_FALSE(controller->IsInterstitialAwailable());
    RunGameSecondsAfter(failedAt, 25.0);
    EXPECT_TRUE(controller->IsInterstitialAwailable());
}

TEST_F(WatchAdsControllerTest, ThePacingClockStandsStillWhileTheGameClockDoes) {
    EXPECT_TRUE(ShowAndCloseInterstitial());
    ads.runtime->GetTime().SetTimeScale(0.0f);
    // These 60 s would more than cover the interval of 40 s, but at scale 0 none of them count, so
    // the full wait is still to come.
    ads.RunSeconds(60);
    EXPECT_FALSE(controller->IsInterstitialAwailable()) << "a minute of stopped game time";
    ads.runtime->GetTime().SetTimeScale(1.0f);
    RunGameSecondsAfter(controller->LastInterstitialTime(), 40.0);
    EXPECT_TRUE(controller->IsInterstitialAwailable());
}

TEST_F(WatchAdsControllerTest, ARewardedVideoIsOfferedWhenTheSdkHasOneAndTheSwitchAllows) {
    EXPECT_FALSE(controller->IsRewardedAwailable()) << "still loading";
    ads.RunSeconds(1);
    EXPECT_TRUE(controller->IsRewardedAwailable());
    // Puts the controller into its 40 s wait for interstitials, which must not affect the rewarded
    // video checked next.
    EXPECT_TRUE(ShowAndCloseInterstitial());
    EXPECT_TRUE(controller->IsRewardedAwailable()) << "rewarded videos are never paced";
    remote.Apply(R"({"disableRewarded": true})", "test");
    EXPECT_FALSE(controller->IsRewardedAwailable());
}

TEST_F(WatchAdsControllerTest, AResultArrivingAfterTheControllerIsGoneCallsNobody) {
    adapter.ready = true;
    bool called = false;
    controller->ShowInterstitialAwaitable([&](bool) { called = true; });
    // The object goes while its ad is still open, and the frame after it lets the destruction take
    // effect before the close arrives.
    controller->GetGameObject().Destroy();
    ads.RunFrames(1);
    adapter.interstitialClose.Invoke();
    // A result normally arrives within one frame, so two are enough to catch a late call.
    ads.RunFrames(2);
    EXPECT_FALSE(called);
}
