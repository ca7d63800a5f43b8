/*
 * Plays the interstitial manager frame by frame on a headless test-ad network and checks the gap
 * between two shows. The SDK is started before the component is added, and each show is tried just
 * before its limit and again exactly on it.
 */
#include <gtest/gtest.h>

#include "integration/ads/InterstitialManager.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"
#include "tests/sdk/ads/TestAdRuntime.h"

using AdTests::TestAdRuntime;
using Integration::Ads::InterstitialManager;

namespace {

// The 1e-9 allows for rounding in the summed frame times, which could otherwise cost one frame too
// many.
void RunUntilGameTime(TestAdRuntime& ads, double seconds) {
    while (ads.runtime.GetTime().GameTime() < seconds - 1e-9) ads.RunFrames(1);
}

}  // namespace

TEST(InterstitialManager, ShowsAtMostOneInterstitialInThirtySecondsOfGameTime) {
    TestAdRuntime ads(Sdk::TestAdMode::Fill, /*headless=*/true);
    Sdk::IronSource::Agent().init("e26c1fa0", {Sdk::IronSourceAdUnits::INTERSTITIAL});
    auto& manager =
        ads.runtime.GetActiveScene()->CreateGameObject("Ads").AddComponent<InterstitialManager>();
    ads.RunSeconds(1);
    ASSERT_TRUE(Sdk::IronSource::Agent().isInterstitialReady()) << "it asks for one when it starts";

    RunUntilGameTime(ads, 29.9);
    manager.Show();
    EXPECT_FALSE(ads.network->IsShowing()) << "30 s from the start of the game clock";
    RunUntilGameTime(ads, 30.0);
    manager.Show();
    ASSERT_TRUE(ads.network->IsShowing());
    ads.RunSeconds(7);  // closes itself; the close asks for the next one
    ASSERT_TRUE(Sdk::IronSource::Agent().isInterstitialReady());
    // The last show was at 30, so the next is due at 30 + 30 = 60 and 59.9 is still refused.
    RunUntilGameTime(ads, 59.9);
    manager.Show();
    EXPECT_FALSE(ads.network->IsShowing());
    RunUntilGameTime(ads, 60.0);
    manager.Show();
    EXPECT_TRUE(ads.network->IsShowing());
}
