/*
 * Forces one layout pass on a row and reads back the world rectangles, to check that active
 * children are centred with equal gaps and an inactive one takes no room.
 */
#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using UiTest::UiTestScene;

TEST(HorizontalLayoutGroup, CentresTheActiveChildrenInARowWithTheirGaps) {
    UiTestScene ui(400, 200);
    auto& row = RectTransform::Create(ui.scene, "Row", &ui.CanvasRect());
    UiTestScene::Place(row, 0, 50, 400, 100);
    auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.spacing = 20;
    std::vector<RectTransform*> dots;
    for (int i = 0; i < 4; ++i) {
        auto& dot = RectTransform::Create(ui.scene, "Dot", &row);
        dot.SetSizeDelta({40, 30});
        dots.push_back(&dot);
    }
    // Switched off before the rebuild, so the last dot closes up behind dot 1.
    dots[2]->GetGameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Three dots of 40 and two gaps of 20 make 160 of the 400: 120 free on each side.
    const float expected[] = {120, 180, 240};
    // The active dots; each starts 40 + 20 = 60 after the one before.
    const int placed[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        const Rect world = dots[placed[i]]->GetWorldRect();
        EXPECT_FLOAT_EQ(world.x, expected[i]) << "dot " << placed[i];
        // The row starts at 50, and (100 - 30) / 2 leaves 35 below each dot.
        EXPECT_FLOAT_EQ(world.y, 50 + 35) << "centred vertically";
        EXPECT_FLOAT_EQ(world.width, 40);
    }
    EXPECT_FLOAT_EQ(group.GetPreferredWidth(), 160);
}
