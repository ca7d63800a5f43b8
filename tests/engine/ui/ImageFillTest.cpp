/*
 * Draws partly filled images and tests points against the resulting quads. For radial fills,
 * DrawFilledCircle produces the quad and Measure counts its covered pixels, in total and by
 * quadrant. The horizontal fill is probed on both sides of its expected edge, and the last test
 * covers clamping and group alpha.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiQuadCoverage.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using UiTest::UiTestScene;

namespace {

/// Share of the circle's pixels the quad covers, and of those, how many fall in each quadrant
/// around the centre: [lower-left, upper-left, upper-right, lower-right].
struct Coverage {
    float share = 0.0f;
    float quadrant[4] = {0, 0, 0, 0};
};

// Tests each pixel centre against an unfilled copy first, so the share is taken of the shape and
// not of its bounding square. The shape must contain at least one pixel centre, because the share
// is divided by that count.
Coverage Measure(const UiDrawList::Quad& quad) {
    UiDrawList::Quad whole = quad;
    whole.fill = UiDrawList::Fill::Simple;
    const Vector2 center(quad.rect.x + quad.rect.width / 2, quad.rect.y + quad.rect.height / 2);
    int inCircle = 0;
    int covered = 0;
    int perQuadrant[4] = {0, 0, 0, 0};
    for (int y = 0; y < static_cast<int>(quad.rect.height); ++y) {
        for (int x = 0; x < static_cast<int>(quad.rect.width); ++x) {
            // Half a pixel in, at the pixel's centre. For the 200 pixel circle centred on 200,
            // samples fall at 199.5 and 200.5 but never on a dividing line, so each belongs to one
            // quadrant.
            const Vector2 p(quad.rect.x + x + 0.5f, quad.rect.y + y + 0.5f);
            if (!UiQuadCoverage::Covers(whole, p)) continue;
            ++inCircle;
            if (!UiQuadCoverage::Covers(quad, p)) continue;
            ++covered;
            const bool right = p.x > center.x;
            const bool up = p.y > center.y;
            ++perQuadrant[right ? (up ? 2 : 3) : (up ? 1 : 0)];
        }
    }
    Coverage result;
    result.share = static_cast<float>(covered) / static_cast<float>(inCircle);
    // An empty fill covers nothing, so its quadrants stay 0 instead of dividing by zero.
    for (int i = 0; i < 4; ++i)
        result.quadrant[i] = covered ? static_cast<float>(perQuadrant[i]) / covered : 0.0f;
    return result;
}

/// The quad a filled circle image of 200 x 200 pixels puts in the draw list.
UiDrawList::Quad DrawFilledCircle(float amount, int origin, bool clockwise) {
    UiTestScene ui;
    Image& image = ui.AddImage("Timer", ui.CanvasRect(), 100, 100, 200, 200);
    image.shape = UiDrawList::Shape::Circle;
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.SetFillAmount(amount);
    image.fillOrigin = origin;
    image.fillClockwise = clockwise;
    ui.Frame();
    // Returned by value, since the scene and its draw list end with this function.
    return ui.drawList.items.at(0);
}

}  // namespace

TEST(ImageFill, RadialFillCoversItsShareOfTheCircle) {
    for (float amount : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        SCOPED_TRACE(amount);
        // The circle has about 31,400 pixels, so 0.01 allows some 314 for those cut by the edge.
        EXPECT_NEAR(Measure(DrawFilledCircle(amount, 0, true)).share, amount, 0.01f);
    }
}

TEST(ImageFill, RadialFillSweepsFromItsOriginInItsDirection) {
    struct SweepCase {
        const char* name;
        // 0 is bottom, 1 right, 2 top and 3 left. A quarter fill takes up exactly one quadrant:
        // clockwise from the bottom moves towards the left, hence lower-left.
        int origin;
        bool clockwise;
        int quadrant;  // 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right
    } cases[] = {
        {"from the bottom clockwise", 0, true, 0},   {"from the bottom anticlockwise", 0, false, 3},
        {"from the right clockwise", 1, true, 3},    {"from the top clockwise", 2, true, 2},
        {"from the top anticlockwise", 2, false, 1}, {"from the left clockwise", 3, true, 1},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Coverage quarter = Measure(DrawFilledCircle(0.25f, c.origin, c.clockwise));
        EXPECT_GT(quarter.quadrant[c.quadrant], 0.99f);
    }
}

TEST(ImageFill, HorizontalFillGrowsFromItsSide) {
    UiTestScene ui;
    Image& bar = ui.AddImage("Bar", ui.CanvasRect(), 0, 0, 200, 20);
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.SetFillAmount(0.3f);
    ui.Frame();
    const UiDrawList::Quad fromLeft = ui.drawList.items.at(0);
    // 0.3 of 200 puts the edge at 60, half a pixel from either probe.
    EXPECT_TRUE(UiQuadCoverage::Covers(fromLeft, {59.5f, 10}));
    EXPECT_FALSE(UiQuadCoverage::Covers(fromLeft, {60.5f, 10}));

    bar.fillOrigin = 1;
    // The new origin shows only in a newly drawn quad; the edge is now at 200 - 60 = 140.
    ui.Frame();
    const UiDrawList::Quad fromRight = ui.drawList.items.at(0);
    EXPECT_FALSE(UiQuadCoverage::Covers(fromRight, {139.5f, 10}));
    EXPECT_TRUE(UiQuadCoverage::Covers(fromRight, {140.5f, 10}));
}

TEST(ImageFill, FillAmountIsClampedAndTheDrawnColourCarriesGroupAlpha) {
    UiTestScene ui;
    auto& window = RectTransform::Create(ui.scene, "Window", &ui.CanvasRect());
    window.GetGameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& image = ui.AddImage("Image", window, 0, 0, 10, 10);
    image.color = {1, 0, 0, 0.8f};
    image.SetFillAmount(1.7f);
    EXPECT_EQ(image.GetFillAmount(), 1.0f);
    image.SetFillAmount(-0.2f);
    EXPECT_EQ(image.GetFillAmount(), 0.0f);
    ui.Frame();
    // The quad is drawn even though the fill amount was clamped to 0.
    ASSERT_EQ(ui.drawList.items.size(), 1u);
    // The image's 0.8 times the group's 0.5.
    EXPECT_NEAR(ui.drawList.items[0].color.a, 0.4f, 1e-6f);
}
