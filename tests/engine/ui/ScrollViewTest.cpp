/*
 * Drives a scroll view with synthetic presses, moves and wheel turns, and checks it through world
 * rectangles, click counts, speed and the normalized position. The scrolling tests share
 * ScrollFixture, whose constructor forces a layout so that rows can be measured before any frame
 * has run. World y grows upwards: scrolling further down the content raises the rows, and the
 * normalized position goes from 1 at the top to 0 at the end. The last test leaves scrolling out
 * and checks the layout group alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using UiTest::UiTestScene;

namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

/// A 300 x 300 scroll view at (100, 100) whose content stacks `rows` rows of 100, 10 apart,
/// each a button counting its clicks.
struct ScrollFixture {
    // Members are initialised in declaration order and each reference is built from ones above it,
    // so `ui` has to stay first, then the view, the viewport and the content.
    UiTestScene ui;
    Image& view = ui.AddImage("Scroll View", ui.CanvasRect(), 100, 100, 300, 300);
    RectTransform& viewport = RectTransform::Create(ui.scene, "Viewport", &view.GetTransform());
    RectTransform& content = RectTransform::Create(ui.scene, "Content", &viewport);
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    std::vector<RectTransform*> rows;
    std::vector<int> clicks;

    explicit ScrollFixture(int rowCount) : clicks(rowCount, 0) {
        viewport.SetAnchors({0, 0}, {1, 1});
        viewport.SetSizeDelta({0, 0});
        viewport.GetGameObject().AddComponent<RectMask2D>();
        // Anchored along the viewport's top edge with the pivot on its own top: the width follows
        // the viewport, and added height extends downwards. With no scroll, row k has its bottom
        // at y 300 - 110 * k.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        auto& layout = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
        layout.spacing = 10;
        content.GetGameObject().AddComponent<ContentSizeFitter>();
        for (int i = 0; i < rowCount; ++i) {
            auto& row = RectTransform::Create(ui.scene, "Row " + std::to_string(i), &content);
            row.SetSizeDelta({50, 100});
            row.GetGameObject().AddComponent<Image>();
            // The listener keeps `this`, so the fixture must stay where it was built. `clicks`
            // already has an entry for each row.
            row.GetGameObject().AddComponent<Button>().onClick.Add([this, i] { ++clicks[i]; });
            rows.push_back(&row);
        }
        scroll.content = &content;
        scroll.viewport = &viewport;
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
};

}  // namespace

TEST(ScrollView, ContentStacksItsRowsAndGrowsToFitThem) {
    ScrollFixture f(4);
    EXPECT_NEAR(f.content.GetRect().height, 4 * 100 + 3 * 10, 1e-3f);
    // Rows hang from the viewport's top (y 400) down, as wide as the content.
    ExpectRect(f.rows[0]->GetWorldRect(), {100, 300, 300, 100});
    ExpectRect(f.rows[1]->GetWorldRect(), {100, 190, 300, 100});
    // 300 - 3 * 110 = -30: rows below the viewport's bottom (y 100) are still laid out, only out
    // of sight.
    ExpectRect(f.rows[3]->GetWorldRect(), {100, -30, 300, 100});
}

TEST(ScrollView, DraggingScrollsWithinTheContentAndRowsOutsideTheViewportCannotBeHit) {
    ScrollFixture f(6);  // 650 tall in a 300 viewport: 350 of travel
    f.ui.Frame();
    EXPECT_FLOAT_EQ(f.scroll.GetVerticalNormalizedPosition(), 1.0f);

    // Row 3 spans y -30 to 70 here, so only the viewport's mask keeps this tap from it.
    f.ui.Tap({250, 50});  // where row 3 would be, but outside the viewport
    EXPECT_EQ(f.clicks[3], 0);

    f.ui.Down({250, 150});
    f.ui.Move({250, 170});
    f.ui.Move({250, 270});  // up by 120: rows follow the finger
    f.ui.Frame();
    // The full 120 from the press counts, including the first small move of 20.
    EXPECT_NEAR(f.rows[0]->GetWorldRect().y, 300 + 120, 1e-3f);
    f.ui.Frames(10);  // the finger rests before it lifts: no flick
    f.ui.Up({250, 270});
    f.ui.Frame();
    EXPECT_NEAR(f.rows[0]->GetWorldRect().y, 300 + 120, 1e-3f);
    EXPECT_NEAR(f.scroll.GetVerticalNormalizedPosition(), 1.0f - 120.0f / 350.0f, 1e-4f);
    // Row 2 lay under the press (y 80 to 180) and, having moved along, under the release too (200
    // to 300), so only the drag rules out a click.
    EXPECT_EQ(f.clicks, std::vector<int>(6, 0));  // a drag is not a click

    f.ui.Down({250, 150});
    f.ui.Move({250, 900});  // far past the end: stops with the last row at the bottom
    f.ui.Up({250, 900});
    f.ui.Frame();
    // Unscrolled, row 5 is at 300 - 550 = -250; the whole travel of 350 brings it to 100, the
    // viewport's bottom edge.
    EXPECT_NEAR(f.rows[5]->GetWorldRect().y, 100, 1e-3f);
    EXPECT_NEAR(f.scroll.GetVerticalNormalizedPosition(), 0.0f, 1e-4f);

    f.ui.Tap({250, 150});  // row 5 is now visible there
    EXPECT_EQ(f.clicks[5], 1);
}

TEST(ScrollView, AFlickCarriesOnSlowingDownAndStopsAtTheEdge) {
    ScrollFixture f(20);  // 2190 tall: 1890 of travel
    f.ui.Frame();
    f.ui.Down({250, 150});
    f.ui.Frame();
    for (int step = 1; step <= 4; ++step) {  // 40 a frame, then let go while moving
        f.ui.Move({250, 150.0f + 40.0f * step});
        f.ui.Frame();
    }
    // Lifts where the last move ended (150 + 4 * 40), so the release adds no movement of its own.
    f.ui.Up({250, 310});
    f.ui.Frame();
    const float released = f.rows[0]->GetWorldRect().y;
    EXPECT_GT(f.scroll.Velocity().y, 1000.0f);
    f.ui.Frames(10);
    const float later = f.rows[0]->GetWorldRect().y;
    EXPECT_GT(later, released + 100.0f) << "it carries on";
    f.ui.Frames(10);
    // Compares the distance covered in two equal spans of ten frames, which needs no exact rate of
    // slowing.
    EXPECT_LT(f.rows[0]->GetWorldRect().y - later, later - released) << "slowing down";
    f.ui.Frames(600);
    // An exact comparison: a speed that merely shrinks towards zero would not pass.
    EXPECT_EQ(f.scroll.Velocity(), Vector2(0.0f)) << "and comes to rest";

    f.ui.Down({250, 150});  // a flick far past the end stops with the last row at the bottom
    f.ui.Frame();
    f.ui.Move({250, 900});
    f.ui.Frame();
    f.ui.Up({250, 900});
    f.ui.Frames(60);
    EXPECT_NEAR(f.rows[19]->GetWorldRect().y, 100, 1e-3f);
    EXPECT_EQ(f.scroll.Velocity(), Vector2(0.0f));
}

TEST(ScrollView, TheWheelScrollsThePartUnderThePointerWithinTheEdges) {
    ScrollFixture f(6);  // 350 of travel
    f.scroll.scrollSensitivity = 100.0f;
    f.ui.Frame();
    const auto wheel = [&](Vector2 at, float notches) {
        PointerSample turn{0, PointerSample::Phase::Scroll, at};
        turn.scroll = {0.0f, notches};
        f.ui.input.Enqueue(turn);
        f.ui.Frame();
    };
    wheel({250, 250}, -1.0f);  // towards the user: further down the content
    EXPECT_NEAR(f.rows[0]->GetWorldRect().y, 300 + 100, 1e-3f);
    wheel({50, 250}, -1.0f);  // beside the view: nothing moves
    EXPECT_NEAR(f.rows[0]->GetWorldRect().y, 300 + 100, 1e-3f);
    // Five notches of 100 ask for 500 more, but only 250 of the 350 are left.
    wheel({250, 250}, -5.0f);
    EXPECT_NEAR(f.scroll.GetVerticalNormalizedPosition(), 0.0f, 1e-4f) << "stops at the end";
    wheel({250, 250}, 10.0f);
    EXPECT_NEAR(f.scroll.GetVerticalNormalizedPosition(), 1.0f, 1e-4f) << "and at the top";
}

TEST(ScrollView, ShortContentStaysAtTheTop) {
    ScrollFixture f(2);
    f.ui.Down({250, 350});
    f.ui.Move({250, 200});
    f.ui.Up({250, 200});
    f.ui.Frame();
    EXPECT_NEAR(f.rows[0]->GetWorldRect().y, 300, 1e-3f);
    // The content is 210 tall in a 300 viewport. Aligning its end with the viewport's bottom would
    // lower row 0 by 90, so the request must change nothing.
    f.scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(f.rows[0]->GetWorldRect().y, 300, 1e-3f);
}

TEST(VerticalLayoutGroup, PaddingAlignmentAndChildSizeControl) {
    // The padding set below reads left 10, right 20, top 10, bottom 40, leaving 170 x 350. For
    // "middle centre" the stack is 60 + 20 + 70 = 150 tall, so half of the spare 200 goes above
    // it: the first child's bottom is at 400 - 10 - 100 - 60 = 230, its left at 10 + (170 - 50) /
    // 2 = 70.
    struct LayoutCase {
        const char* name;
        TextAnchor alignment;
        bool controlWidth, controlHeight;
        Rect first, second;  // world rects of the two children in a 200 x 400 group at (0, 0)
    } cases[] = {
        {"upper left, own sizes",
         TextAnchor::UpperLeft,
         false,
         false,
         {10, 330, 50, 60},
         {10, 240, 80, 70}},
        {"upper left, widths controlled",
         TextAnchor::UpperLeft,
         true,
         false,
         {10, 330, 170, 60},
         {10, 240, 170, 70}},
        {"heights from layout elements",
         TextAnchor::UpperLeft,
         false,
         true,
         {10, 350, 50, 40},
         {10, 280, 80, 50}},
        {"middle centre",
         TextAnchor::MiddleCenter,
         false,
         false,
         {70, 230, 50, 60},
         {55, 140, 80, 70}},
        {"lower right",
         TextAnchor::LowerRight,
         false,
         false,
         {130, 130, 50, 60},
         {100, 40, 80, 70}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        auto& group = UiTestScene::Place(RectTransform::Create(ui.scene, "Group", &ui.CanvasRect()),
                                         0, 0, 200, 400);
        auto& layout = group.GetGameObject().AddComponent<VerticalLayoutGroup>();
        layout.padding = {10, 20, 10, 40};
        layout.spacing = 20;
        layout.childAlignment = c.alignment;
        layout.childControlWidth = c.controlWidth;
        layout.childControlHeight = c.controlHeight;
        auto& first = RectTransform::Create(ui.scene, "First", &group);
        first.SetSizeDelta({50, 60});
        // Differs from the child's own height of 60, so the rectangles show which one was used; it
        // counts only when heights are controlled.
        first.GetGameObject().AddComponent<LayoutElement>().preferredHeight = 40;
        // An inactive child between the two must take neither height nor spacing, or the second
        // would sit lower than expected.
        auto& hidden = RectTransform::Create(ui.scene, "Hidden", &group);
        hidden.GetGameObject().SetActive(false);
        auto& second = RectTransform::Create(ui.scene, "Second", &group);
        second.SetSizeDelta({80, 70});
        second.GetGameObject().AddComponent<LayoutElement>().preferredHeight = 50;
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        ExpectRect(first.GetWorldRect(), c.first);
        ExpectRect(second.GetWorldRect(), c.second);
    }
}
