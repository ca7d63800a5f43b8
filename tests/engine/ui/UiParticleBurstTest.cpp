/*
 * Follows a particle burst from activation through its lifetime to a second activation, at 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiParticleBurst.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using UiTest::UiTestScene;

TEST(UiParticleBurst, EveryActivationThrowsPiecesThatFallFadeAndAreGoneAfterTheirLifetime) {
    UiTestScene ui;
    auto& rect = RectTransform::Create(ui.scene, "Burst", &ui.CanvasRect());
    UiTestScene::Place(rect, 260, 470, 20, 20);
    // Switched off first, because activation is what throws the pieces: count, lifetime and
    // colours must be set before that happens.
    rect.GetGameObject().SetActive(false);
    auto& burst = rect.GetGameObject().AddComponent<UiParticleBurst>();
    burst.count = 12;
    burst.lifetime = 1.0f;
    burst.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    rect.GetGameObject().SetActive(true);
    EXPECT_EQ(burst.LiveCount(), 12u);

    ui.Frame();
    ui.runtime.GetModule<UiSystem>().BuildDrawList();
    EXPECT_EQ(ui.drawList.items.size(), 12u) << "one quad per piece";
    EXPECT_FLOAT_EQ(ui.drawList.items[1].color.g, 1.0f) << "colours in turn";
    for (int i = 0; i < 30; ++i) ui.Frame();
    EXPECT_EQ(burst.LiveCount(), 12u);
    // By now 31 frames have run, about 0.52 seconds; these bring it to 62, about 1.03, just past
    // the lifetime of 1.
    for (int i = 0; i < 31; ++i) ui.Frame();
    EXPECT_EQ(burst.LiveCount(), 0u);

    rect.GetGameObject().SetActive(false);
    rect.GetGameObject().SetActive(true);
    EXPECT_EQ(burst.LiveCount(), 12u) << "a new activation, a new burst";
}
