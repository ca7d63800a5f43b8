/*
 * Plays one rewarded video over a game screen and follows who receives the presses: the game's
 * button before the ad, the overlay while it is up, and the game again once the close button is
 * pressed. The countdown is read from the overlay's text as the fixture advances frames by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/IronSourceAdUnits.h"
#include "sdk/ads/TestAdOverlay.h"
#include "tests/sdk/ads/TestAdRuntime.h"

using AdTests::TestAdRuntime;
using Sdk::IronSource;

TEST(TestAdOverlay, CoversTheGameTakesItsPressesAndCountsDownToTheReward) {
    TestAdRuntime ads;
    // The game's own screen: one button over the whole screen, on an ordinary canvas.
    Engine::RectTransform& screen =
        Engine::RectTransform::Create(*ads.runtime.GetActiveScene(), "Screen");
    screen.GetGameObject().AddComponent<Engine::Canvas>().sortingOrder = 10;
    Engine::RectTransform& surface =
        Engine::RectTransform::Create(*ads.runtime.GetActiveScene(), "Surface", &screen);
    surface.SetAnchors({0, 0}, {1, 1});
    surface.SetSizeDelta({0, 0});
    surface.GetGameObject().AddComponent<Engine::Image>();
    int gamePresses = 0;
    surface.GetGameObject().AddComponent<Engine::Button>().onClick.Add([&] { ++gamePresses; });
    ads.RunFrames(1);
    ads.Press(*surface.GetGameObject().GetComponent<Engine::Button>());
    // Proves that the button reacts to a press at all, so an unchanged count under the ad means
    // the press was taken, not that it missed.
    ASSERT_EQ(gamePresses, 1);

    IronSource::Agent().init("e26c1fa0", {Sdk::IronSourceAdUnits::REWARDED_VIDEO});
    ads.RunSeconds(1);
    IronSource::Agent().showRewardedVideo();
    ads.RunFrames(1);
    Sdk::TestAdOverlay* overlay = ads.network->GetOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetCountdownText(), "Reward in 5 s");
    ads.Press(*surface.GetGameObject().GetComponent<Engine::Button>());
    EXPECT_EQ(gamePresses, 1) << "the ad takes every press";

    // Presses cost a frame too: since the show call 1 + 1 + 60 = 62 frames have run, just over a
    // second, and 240 more make about 5.03 s.
    ads.RunSeconds(1.0);
    EXPECT_EQ(overlay->GetCountdownText(), "Reward in 4 s");
    ads.RunSeconds(4.0);
    EXPECT_EQ(overlay->GetCountdownText(), "Reward earned");
    ads.Press(*overlay->GetCloseButton());
    ads.RunFrames(1);
    ads.Press(*surface.GetGameObject().GetComponent<Engine::Button>());
    EXPECT_EQ(gamePresses, 2) << "the game has its screen back";
}
