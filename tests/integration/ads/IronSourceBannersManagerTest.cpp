/*
 * Checks the component that loads a banner and keeps one on screen. With banners on, it appears
 * after its load and is replaced once the player returns from its page; with banners off, the
 * component disables itself. The settings come from a temporary assets folder, which has to be set
 * up before the manager is added.
 */
#include <gtest/gtest.h>

#include "integration/ads/IronSourceBannersManager.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"
#include "sdk/ads/TestAdBanner.h"
#include "sdk/ads/TestAdOverlay.h"
#include "tests/integration/ads/IntegrationAssets.h"
#include "tests/sdk/ads/TestAdRuntime.h"

using AdTests::IntegrationAssets;
using AdTests::TestAdRuntime;
using Integration::Ads::IronSourceBannersManager;

namespace {

// The SDK is started first, so it is already initialised when the manager asks for its banner.
IronSourceBannersManager& AddManager(TestAdRuntime& ads) {
    Sdk::IronSource::Agent().init("e26c1fa0", {Sdk::IronSourceAdUnits::BANNER});
    return ads.runtime.GetActiveScene()
        ->CreateGameObject("IntegrationObject")
        .AddComponent<IronSourceBannersManager>();
}

}  // namespace

TEST(IronSourceBannersManager, KeepsASmartBannerAtTheBottomAndReloadsItAfterItsPage) {
    TestAdRuntime ads;
    IntegrationAssets assets(ads.runtime, /*bannersEnabled=*/true);
    AddManager(ads);
    // Waits at most 60 frames for the first event. The check stands before the frame because the
    // load event and the display fall into the same one.
    for (int frame = 0; frame < 60 && ads.heard.empty(); ++frame) {
        EXPECT_EQ(ads.network->GetBanner(), nullptr) << "not before it loaded";
        ads.RunFrames(1);
    }
    ASSERT_EQ(ads.Names(), (std::vector<std::string>{"onBannerAdLoadedEvent"}));
    Sdk::TestAdBanner* banner = ads.network->GetBanner();
    ASSERT_NE(banner, nullptr) << "displayed in the frame loop right after the load";
    EXPECT_EQ(banner->GetPosition(), Sdk::IronSourceBannerPosition::BOTTOM);

    ads.Press(*banner->GetButton());
    ads.RunFrames(1);
    ads.Press(*ads.network->GetOverlay()->GetCloseButton());
    ads.RunFrames(1);
    ASSERT_EQ(ads.Names().back(), "onBannerAdScreenDismissedEvent");
    // Emptied so that the list holds only what the reload raises.
    ads.heard.clear();
    ads.RunSeconds(0.6);
    EXPECT_EQ(ads.Names(), (std::vector<std::string>{"onBannerAdLoadedEvent"})) << "a new banner";
    EXPECT_NE(ads.network->GetBanner(), nullptr);
}

TEST(IronSourceBannersManager, WithBannersOffItSwitchesItselfOffAndLoadsNothing) {
    TestAdRuntime ads;
    IntegrationAssets assets(ads.runtime, /*bannersEnabled=*/false);
    IronSourceBannersManager& manager = AddManager(ads);
    ads.RunSeconds(2);
    EXPECT_FALSE(manager.IsEnabled());
    EXPECT_TRUE(ads.heard.empty());
    EXPECT_EQ(ads.network->GetBanner(), nullptr);
}
