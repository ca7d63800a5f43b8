/*
 * Builds the demo overlay into an empty scene, sorts the quads of one frame by kind, then taps the
 * play button and reads the timer's fill.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiDemoOverlay.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using UiTest::UiTestScene;

TEST(UiDemoOverlay, DrawsItsPartsAndThePlayButtonTurnsTheCountdown) {
    UiTestScene ui;
    UiDemoOverlay::Build(ui.scene);
    ui.Frame();
    int texts = 0;
    int radial = 0;
    int clipped = 0;
    for (const UiDrawList::Quad& quad : ui.drawList.items) {
        texts += quad.image ? 1 : 0;
        radial += quad.fill == UiDrawList::Fill::Radial360 ? 1 : 0;
        // A clip width of zero or more marks a quad cut by a mask; a negative one means no clip,
        // so unmasked quads do not count.
        clipped += quad.clip.width >= 0.0f ? 1 : 0;
    }
    EXPECT_GE(texts, 3);  // title, countdown, button label (and the rows)
    EXPECT_EQ(radial, 1);
    EXPECT_GE(clipped, 2);  // the scroll list's rows

    GameObject* button = ui.scene.Find("UI Overlay/Play Button");
    GameObject* timer = ui.scene.Find("UI Overlay/Timer");
    ASSERT_TRUE(button && timer);
    auto* play = dynamic_cast<RectTransform*>(&button->GetTransform());
    ASSERT_NE(play, nullptr);
    const Vector2 centre = play->GetWorldRect().Center();
    ui.Tap(centre);
    EXPECT_NEAR(timer->GetComponent<Image>()->GetFillAmount(), 0.6f, 1e-5f);
}
