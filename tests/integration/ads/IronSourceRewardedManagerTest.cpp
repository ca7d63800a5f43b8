/*
 * Runs one rewarded video that plays and one that fails to show, and checks that the game clock
 * stands still only while a video is open. The reward listener must be called once for the first
 * and not at all for the second.
 */
#include <gtest/gtest.h>

#include "integration/ads/IronSourceRewardedManager.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"
#include "tests/sdk/ads/TestAdRuntime.h"

using AdTests::TestAdRuntime;
using Integration::Ads::IronSourceRewardedManager;

TEST(IronSourceRewardedManager, StopsTheGameClockWhileAVideoPlaysAndTellsOfTheReward) {
    struct Case {
        const char* name;
        Sdk::TestAdMode mode;
        int achievements;
    };
    for (const Case c :
         {Case{"watched", Sdk::TestAdMode::Fill, 1}, Case{"failed", Sdk::TestAdMode::Fail, 0}}) {
        SCOPED_TRACE(c.name);
        TestAdRuntime ads(c.mode, /*headless=*/true);
        auto& manager = ads.runtime.GetActiveScene()
                            ->CreateGameObject("IntegrationObject")
                            .AddComponent<IronSourceRewardedManager>();
        int achieved = 0;
        manager.OnAchieve.Add([&] { ++achieved; });
        Sdk::IronSource::Agent().init("e26c1fa0", {Sdk::IronSourceAdUnits::REWARDED_VIDEO});
        ads.RunSeconds(1);
        Engine::Time& time = ads.runtime.GetTime();
        // Stopping the clock beforehand makes the failure prove that it restores the scale to 1,
        // not merely that it left it alone.
        if (c.mode == Sdk::TestAdMode::Fail) time.SetTimeScale(0.0f);  // as a screen would
        Sdk::IronSource::Agent().showRewardedVideo();
        ads.RunFrames(1);
        EXPECT_EQ(time.TimeScale(), c.mode == Sdk::TestAdMode::Fill ? 0.0f : 1.0f);
        // About 3 s in, the watched video is still open, so its scale stays 0.
        ads.RunSeconds(3);
        EXPECT_EQ(time.TimeScale(), c.mode == Sdk::TestAdMode::Fill ? 0.0f : 1.0f);
        ads.RunSeconds(3);  // the headless video closes itself after 5.5 s
        EXPECT_EQ(time.TimeScale(), 1.0f);
        EXPECT_EQ(achieved, c.achievements);
    }
}
