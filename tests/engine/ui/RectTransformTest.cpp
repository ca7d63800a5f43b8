/*
 * Checks where RectTransform puts a rectangle on screen, from anchors, pivot, size delta and
 * anchored position through the canvas scale to world pixels, and that rects already computed
 * follow later changes above them. Each test builds a UiTestScene, works on rects below its canvas
 * and reads the results back, in several tests again after a change. The last two tests also
 * compare a rect with LayoutReference::FreshRect, having read it once before the change so that an
 * out-of-date value could show.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/LayoutReference.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using UiTest::UiTestScene;

namespace {

// Allows a thousandth of a pixel for rounding. The four checks don't stop the test, so each side
// that is off gets reported.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedPixels;  // on a 540 x 960 screen, canvas 1080 x 1920 (scale 0.5)
};

}  // namespace

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectOnScreen) {
    // Inputs are in canvas units. For the stretched case the anchors span 1080 x 1920 and the size
    // delta makes that 1040 x 1860; centred, it leaves 20 and 30 on each side, and the scale of
    // 0.5 gives {10, 15, 520, 930}.
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {220, 455, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {5, 10, 50, 25}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {485, 925, 50, 25}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -60},
         {10, 15, 520, 930}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 200}, {0, 50, 540, 100}},
        {"pivot at its lower-right",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 0},
         {0, 0},
         {100, 100},
         {220, 480, 50, 50}},
        {"offset from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, -200},
         {20, 20},
         {315, 375, 10, 10}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        ui.canvas.referenceResolution = {1080, 1920};
        ui.canvas.FitToScreen();
        RectTransform& rect = RectTransform::Create(ui.scene, "Item", &ui.CanvasRect());
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rect.GetWorldRect(), c.expectedPixels);
        const auto corners =
            rect.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
        // One coordinate per corner is enough to cover the left, top, right and bottom edges.
        EXPECT_NEAR(corners[0].x, c.expectedPixels.x, 1e-3f);
        EXPECT_NEAR(corners[1].y, c.expectedPixels.y + c.expectedPixels.height, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.expectedPixels.x + c.expectedPixels.width, 1e-3f);
        EXPECT_NEAR(corners[3].y, c.expectedPixels.y, 1e-3f);
    }
}

TEST(RectTransform, CanvasScaleMatchesWidthHeightOrTheirBlend) {
    // Match 0 takes width / 1080 and match 1 takes height / 1920. In between the blend is
    // geometric: 1080 x 1080 has ratios 1 and 0.5625, and match 0.5 expects 0.75, the root of
    // their product, not the average 0.78125.
    struct ScaleCase {
        int width, height;
        float match, expected;
    } cases[] = {
        {540, 960, 0.0f, 0.5f},      {540, 960, 1.0f, 0.5f},    {1080, 1080, 0.0f, 1.0f},
        {1080, 1080, 1.0f, 0.5625f}, {1080, 1080, 0.5f, 0.75f}, {2160, 1920, 0.0f, 2.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        UiTestScene ui(c.width, c.height);
        ui.canvas.referenceResolution = {1080, 1920};
        ui.canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(ui.canvas.GetScaleFactor(), c.expected, 1e-5f);
        // The canvas always covers the whole screen, whatever its scale.
        ExpectRect(ui.CanvasRect().GetWorldRect(),
                   {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
    }
}

TEST(RectTransform, StretchedChildFollowsItsParentsResizeAndPivot) {
    UiTestScene ui;  // canvas units are pixels
    RectTransform& panel = UiTestScene::Place(
        RectTransform::Create(ui.scene, "Panel", &ui.CanvasRect()), 100, 100, 200, 100);
    RectTransform& fill = RectTransform::Create(ui.scene, "Fill", &panel);
    // Covers the left half of the panel at full height, so a 200 wide panel gives a width of 100.
    fill.SetAnchors({0, 0}, {0.5f, 1});
    fill.SetSizeDelta({0, 0});
    ExpectRect(fill.GetWorldRect(), {100, 100, 100, 100});

    panel.SetSizeDelta({400, 50});
    ExpectRect(fill.GetWorldRect(), {100, 100, 200, 50});
    // The point (100, 100) stays and becomes the top-right corner, so the panel's left is 100 -
    // 400 = -300 and its bottom 100 - 50 = 50.
    panel.SetPivot({1, 1});  // the panel now hangs from its anchored point
    ExpectRect(panel.GetWorldRect(), {-300, 50, 400, 50});
    ExpectRect(fill.GetWorldRect(), {-300, 50, 200, 50});
}

TEST(RectTransform, ScreenResizeReachesDescendantsWithoutTouchingThem) {
    UiTestScene ui;
    RectTransform& bar = RectTransform::Create(ui.scene, "TopBar", &ui.CanvasRect());
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 80});
    ExpectRect(bar.GetWorldRect(), {0, 880, 540, 80});

    // Only the screen's fields are written and nothing is called on the bar, so reading it has to
    // pick up the new scale: 80 units become 160 pixels, and the strip starts at 1920 - 160 =
    // 1760.
    ui.runtime.GetScreen().width = 1080;
    ui.runtime.GetScreen().height = 1920;  // scale 2 against the 540 x 960 reference
    ExpectRect(bar.GetWorldRect(), {0, 1760, 1080, 160});
}

TEST(RectTransform, MovingByWorldPositionUpdatesTheAnchoredPosition) {
    UiTestScene ui;
    RectTransform& panel = UiTestScene::Place(
        RectTransform::Create(ui.scene, "Panel", &ui.CanvasRect()), 100, 200, 300, 300);
    RectTransform& coin =
        RectTransform::Create(ui.scene, "Coin", &panel);  // centre anchors and pivot
    coin.SetSizeDelta({20, 20});
    coin.SetPosition({300, 400, 0});  // world pixels: 50 right of and 50 above the panel's centre
    // The panel's centre is (100 + 150, 200 + 150) = (250, 350), and the anchored position is the
    // distance from it.
    EXPECT_NEAR(coin.GetAnchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(coin.GetAnchoredPosition().y, 50.0f, 1e-3f);

    panel.SetSizeDelta({100, 100});  // centre moves to (150, 250); the coin keeps its offset
    ExpectRect(coin.GetWorldRect(), {190, 290, 20, 20});
    coin.SetAnchoredPosition({0, 0});
    ExpectRect(coin.GetWorldRect(), {140, 240, 20, 20});
}

TEST(RectTransform, ReparentingKeepsTheWorldPlaceOrTheAnchoredOne) {
    UiTestScene ui;
    RectTransform& left = UiTestScene::Place(
        RectTransform::Create(ui.scene, "Left", &ui.CanvasRect()), 0, 0, 100, 100);
    RectTransform& right = UiTestScene::Place(
        RectTransform::Create(ui.scene, "Right", &ui.CanvasRect()), 300, 0, 100, 100);
    RectTransform& item =
        UiTestScene::Place(RectTransform::Create(ui.scene, "Item", &left), 10, 10, 20, 20);

    // The world place is kept, so the anchored x absorbs the change of parent: 10 - 300 = -290.
    item.SetParent(&right, true);
    ExpectRect(item.GetWorldRect(), {10, 10, 20, 20});
    EXPECT_NEAR(item.GetAnchoredPosition().x, -290.0f, 1e-3f);

    // Goes back with the world place kept, which restores the anchored 10, 10 that the next call
    // carries over.
    item.SetParent(&left, true);
    item.SetParent(&right, false);  // keeps its local placement: 10, 10 inside the new parent
    ExpectRect(item.GetWorldRect(), {310, 10, 20, 20});
}

TEST(RectTransform, KeptRectFollowsEveryChangeAboveIt) {
    struct ChangeCase {
        const char* name;
        std::function<void(UiTestScene&, RectTransform& holder)> change;
        float itemWidth;  // Item is its holder less 20
    };
    // Holder fills Big (400 wide); Item fills Holder less 10 on each side.
    const ChangeCase cases[] = {
        {"holder's parent resized",
         [](UiTestScene&, RectTransform& holder) {
             // Item is two levels below the changed rect: Big's 300 passes through Holder
             // unchanged and Item takes 20 off.
             RectTransform::Of(holder.GetParent())->SetSizeDelta({300, 300});
         },
         280},
        {"holder's own anchors changed",
         [](UiTestScene&, RectTransform& holder) {
             holder.SetAnchors({0, 0}, {0.5f, 1});
         },
         180},
        {"holder resized along one axis",
         [](UiTestScene&, RectTransform& holder) { holder.SetSizeWithCurrentAnchors(0, 250); },
         230},
        {"holder moved to a smaller parent keeping its place",
         [](UiTestScene& ui, RectTransform& holder) {
             // Keeping the world place does not keep the size: the anchors still stretch Holder
             // over Small, 100 wide, so Item is 80 in this case and the next.
             holder.SetParent(ui.CanvasRect().Find("Small"), true);
         },
         80},
        {"holder moved to a smaller parent keeping its anchors",
         [](UiTestScene& ui, RectTransform& holder) {
             holder.SetParent(ui.CanvasRect().Find("Small"), false);
         },
         80},
        {"holder moved under a plain transform",
         [](UiTestScene& ui, RectTransform& holder) {
             // A plain parent has no rect to stretch over, so Holder is its size delta, 0, and
             // Item is 0 - 20 = -20; negative widths are not clamped.
             holder.SetParent(&ui.scene.CreateGameObject("Plain", &ui.CanvasRect()).GetTransform());
         },
         -20},
        {"holder's pivot changed: sizes stay",
         [](UiTestScene&, RectTransform& holder) {
             holder.SetPivot({0, 0});
         },
         380},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        RectTransform& big = UiTestScene::Place(
            RectTransform::Create(ui.scene, "Big", &ui.CanvasRect()), 0, 0, 400, 400);
        UiTestScene::Place(RectTransform::Create(ui.scene, "Small", &ui.CanvasRect()), 200, 300,
                           100, 100);
        RectTransform& holder = RectTransform::Create(ui.scene, "Holder", &big);
        holder.SetAnchors({0, 0}, {1, 1});
        holder.SetSizeDelta({0, 0});
        RectTransform& item = RectTransform::Create(ui.scene, "Item", &holder);
        item.SetAnchors({0, 0}, {1, 1});
        item.SetSizeDelta({-20, -20});
        // Also has the rect computed before the change; without this read there would be no older
        // value for Item to hold on to.
        ASSERT_FLOAT_EQ(item.GetRect().width, 380);

        c.change(ui, holder);
        // The deepest rect first: nothing above it was asked since the change.
        EXPECT_EQ(item.GetRect(), UiTest::LayoutReference::FreshRect(item));
        // The fresh rect proves only consistency; this pins the width to the number worked out in
        // the table.
        EXPECT_FLOAT_EQ(item.GetRect().width, c.itemWidth);
        EXPECT_EQ(holder.GetRect(), UiTest::LayoutReference::FreshRect(holder));
    }
}

TEST(RectTransform, KeptRectsBelowAPlainTransformFollowItBecomingARect) {
    UiTestScene ui;
    GameObject& plain = ui.scene.CreateGameObject("Plain", &ui.CanvasRect());
    RectTransform& holder = RectTransform::Create(ui.scene, "Holder", &plain.GetTransform());
    holder.SetAnchors({0, 0}, {1, 1});
    holder.SetSizeDelta({50, 50});  // under a plain parent, exactly its size delta
    RectTransform& item = RectTransform::Create(ui.scene, "Item", &holder);
    item.SetAnchors({0, 0}, {1, 1});
    item.SetSizeDelta({-20, -20});
    ASSERT_FLOAT_EQ(item.GetRect().width, 30);

    // Replaces the object's transform, and the children have to move over to the new one. Holder
    // is then 100 + 50 = 150 wide and Item 150 - 20 = 130, where an out-of-date rect would still
    // say 30.
    RectTransform& made = plain.UseTransform<RectTransform>();  // 100 x 100 by default
    EXPECT_EQ(holder.GetParent(), &made);
    EXPECT_FLOAT_EQ(item.GetRect().width, 130);
    EXPECT_EQ(item.GetRect(), UiTest::LayoutReference::FreshRect(item));
    EXPECT_FLOAT_EQ(holder.GetRect().width, 150);
}
