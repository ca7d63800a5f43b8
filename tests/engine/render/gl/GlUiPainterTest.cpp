/*
 * Draws UI quads into a 256 x 256 frame and checks which pixels they reach. Tests fill the draw
 * list before each frame, run it, and compare the number of red pixels with the area given by
 * geometry. Pixel positions are checked as well, since a fill could have the right size in the
 * wrong place. The last test compares the drawn shape with the coverage rules used elsewhere by
 * the UI code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/ui/UiQuadCoverage.h"
#include "tests/engine/render/gl/GlTestContext.h"

using namespace Engine;

namespace {

class UiDrawing : public Testing::GlFixture {
  protected:
    void SetUp() override { OpenGl(256, 256); }

    /// Pixels of the frame that took the quad's red colour.
    static std::vector<Vector2> RedPixels(const FramePixels& pixels) {
        std::vector<Vector2> found;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const Color p = PixelAt(pixels, x, y);
                // Adding 0.5 gives the pixel's centre, which can be compared directly with quad
                // edges. Softened edge pixels may miss the colour limits, so the counts are
                // compared with a tolerance.
                if (p.r > 0.9f && p.g < 0.1f && p.b < 0.1f) found.emplace_back(x + 0.5f, y + 0.5f);
            }
        }
        return found;
    }

    UiDrawList::Quad Circle() const {
        UiDrawList::Quad quad;
        // The values are left, bottom, width and height, so the circle has its centre at (128,
        // 128) and a radius of 100.
        quad.rect = {28, 28, 200, 200};
        quad.color = {1, 0, 0, 1};
        quad.shape = UiDrawList::Shape::Circle;
        return quad;
    }
};

// One partial fill and the region it must stay within. The region may be larger than the fill,
// because the share is checked separately.
struct RadialCase {
    float amount;
    int origin;  // 0 bottom, 1 right, 2 top, 3 left
    bool clockwise;
    std::function<bool(Vector2)> inside;  // relative to the centre, y up
};

}  // namespace

TEST_F(UiDrawing, RadialFillCoversItsShareOfTheCircleStartingAtTheOrigin) {
    // The limits of 1 instead of 0 allow a pixel of slack along the cut lines. A quarter clockwise
    // from the top is the top-right quadrant; a tenth from the left is 36 degrees and only has to
    // stay inside the top-left one.
    const RadialCase cases[] = {
        {0.25f, 2, true, [](Vector2 p) { return p.x >= -1 && p.y >= -1; }},  // top to right
        {0.25f, 2, false, [](Vector2 p) { return p.x <= 1 && p.y >= -1; }},  // top to left
        {0.5f, 0, true, [](Vector2 p) { return p.x <= 1; }},                 // bottom, via left
        {0.75f, 1, true,
         [](Vector2 p) { return !(p.x > 1 && p.y > 1); }},  // right, all but top-right
        {0.1f, 3, true, [](Vector2 p) { return p.x <= 1 && p.y >= -1; }},  // from left upwards
    };
    ui->items.clear();
    ui->AddQuad(Circle());
    // The drawn full circle, and not the ideal area, is the base for the shares, so losses along
    // the rim largely cancel out.
    const size_t full = RedPixels(DrawFrame()).size();
    // About 31416 pixels are expected. ASSERT stops the test here, as the shares below would mean
    // nothing with a wrong base.
    ASSERT_NEAR(static_cast<double>(full), Math::Pi * 100.0 * 100.0, 400.0);
    for (const RadialCase& c : cases) {
        UiDrawList::Quad quad = Circle();
        quad.fill = UiDrawList::Fill::Radial360;
        quad.fillAmount = c.amount;
        quad.fillOrigin = c.origin;
        quad.fillClockwise = c.clockwise;
        ui->items.assign(1, quad);
        const std::vector<Vector2> covered = RedPixels(DrawFrame());
        const double share = static_cast<double>(covered.size()) / full;
        EXPECT_NEAR(share, c.amount, 0.01) << "amount " << c.amount << " origin " << c.origin;
        for (const Vector2& pixel : covered) {
            // Stops at the first stray pixel instead of reporting possibly thousands of them.
            ASSERT_TRUE(c.inside(pixel - Vector2(128, 128)))
                << "pixel " << pixel.x << "," << pixel.y << " amount " << c.amount << " origin "
                << c.origin;
        }
    }
}

// Zero and one are the delicate amounts of a radial fill: the sweep begins and ends at the same
// angle in both, yet one must be empty and the other whole.
TEST_F(UiDrawing, EmptyAndFullFillsDrawNothingAndEverything) {
    UiDrawList::Quad quad = Circle();
    quad.fill = UiDrawList::Fill::Radial360;
    quad.fillAmount = 0.0f;
    ui->items.assign(1, quad);
    EXPECT_TRUE(RedPixels(DrawFrame()).empty());
    quad.fillAmount = 1.0f;
    ui->items.assign(1, quad);
    EXPECT_NEAR(static_cast<double>(RedPixels(DrawFrame()).size()), Math::Pi * 10000.0, 400.0);
}

TEST_F(UiDrawing, HorizontalFillKeepsTheShareNearestItsOrigin) {
    UiDrawList::Quad quad;
    quad.rect = {20, 50, 200, 100};
    quad.color = {1, 0, 0, 1};
    quad.fill = UiDrawList::Fill::Horizontal;
    quad.fillAmount = 0.3f;
    // A share of 0.3 of 200 pixels is 60. Origin 0 keeps x from 20 to 80 and origin 1 keeps 160 to
    // 220; the limits below add one pixel of slack.
    for (int origin : {0, 1}) {
        quad.fillOrigin = origin;
        ui->items.assign(1, quad);
        const std::vector<Vector2> covered = RedPixels(DrawFrame());
        EXPECT_NEAR(static_cast<double>(covered.size()), 60.0 * 100.0, 100.0)
            << "origin " << origin;
        for (const Vector2& pixel : covered) {
            if (origin == 0) {
                ASSERT_LT(pixel.x, 81.0f);
            } else {
                ASSERT_GT(pixel.x, 159.0f);
            }
            ASSERT_GT(pixel.y, 50.0f);
            ASSERT_LT(pixel.y, 150.0f);
        }
    }
}

TEST_F(UiDrawing, QuadsUseBottomLeftPixelsClipsAndImages) {
    auto image = std::make_shared<ImageData>();
    image->width = 2;
    image->height = 1;
    image->rgba = {255, 255, 255, 255, 0, 0, 255, 255};  // white, then blue
    UiDrawList::Quad picture;
    picture.rect = {0, 0, 100, 50};  // bottom-left corner of the screen
    picture.image = image;
    UiDrawList::Quad clipped;
    clipped.rect = {150, 150, 100, 100};
    clipped.color = {1, 0, 0, 1};
    clipped.clip = {150, 150, 50, 100};  // only the left half shows
    ui->items = {picture, clipped};
    const FramePixels pixels = DrawFrame();
    // The image's two texels meet at x = 50. Sampling at 10 and 90 stays well away from that seam,
    // so texture filtering does not affect the result.
    EXPECT_GT(Brightness(PixelAt(pixels, 10, 10)), 0.95f);  // white half of the image
    const Color blue = PixelAt(pixels, 90, 10);
    EXPECT_GT(blue.b, 0.9f);
    EXPECT_LT(blue.r, 0.1f);
    EXPECT_LT(PixelAt(pixels, 10, 240).g, 0.99f);  // top-left is not the image
    // The quad spans x from 150 to 250 and the clip ends at 200, so 170 must show it and 230 must
    // not.
    EXPECT_GT(PixelAt(pixels, 170, 200).r, 0.9f);
    const Color outside = PixelAt(pixels, 230, 200);  // scissored away
    EXPECT_FALSE(outside.r > 0.9f && outside.g < 0.1f);
}

TEST_F(UiDrawing, RoundedRectangleCutsItsCorners) {
    UiDrawList::Quad quad;
    quad.rect = {28, 28, 200, 200};
    quad.color = {1, 0, 0, 1};
    quad.shape = UiDrawList::Shape::RoundedRectangle;
    quad.cornerRadius = 40.0f;
    ui->items.assign(1, quad);
    const std::vector<Vector2> covered = RedPixels(DrawFrame());
    // A full square minus four corners of (1 - pi/4) * r^2 each.
    const double expected = 200.0 * 200.0 - 4.0 * (1.0 - Math::Pi / 4.0) * 1600.0;
    // The corners take away about 1373 of 40000 pixels, leaving 38627. The tolerance of 300 is
    // well below that loss, so a plain square would fail.
    EXPECT_NEAR(static_cast<double>(covered.size()), expected, 300.0);
    for (const Vector2& pixel : covered) {
        // The corner's arc has its centre at (68, 68) and a radius of 40. Even (33, 33) is about
        // 49.5 away from it, so this whole patch lies outside the shape.
        ASSERT_FALSE(pixel.x < 33 && pixel.y < 33) << "corner pixel kept";
    }
}

// A circle in a rectangle that is not square is the ellipse that fills it, as the coverage
// rules define; the edge may be soft by a pixel or two.
TEST_F(UiDrawing, CircleInAWideRectangleIsTheInscribedEllipse) {
    UiDrawList::Quad quad = Circle();
    quad.rect = {28, 78, 200, 100};
    ui->items.assign(1, quad);
    const FramePixels pixels = DrawFrame();
    UiDrawList::Quad inner = quad;
    // Shrunk by 2 pixels on each side, as the outer one below is grown by 2. Pixels between the
    // two ellipses may be red or not, which leaves room for the soft edge.
    inner.rect = {30, 80, 196, 96};
    UiDrawList::Quad outer = quad;
    outer.rect = {26, 76, 204, 104};
    int drawn = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const Vector2 centre(x + 0.5f, y + 0.5f);
            const Color p = PixelAt(pixels, x, y);
            const bool red = p.r > 0.9f && p.g < 0.1f && p.b < 0.1f;
            drawn += red ? 1 : 0;
            // Inside the smaller ellipse every pixel must be red and outside the larger one none
            // may be, so both gaps and spills are caught.
            if (UiQuadCoverage::Covers(inner, centre)) ASSERT_TRUE(red) << x << "," << y;
            if (!UiQuadCoverage::Covers(outer, centre)) ASSERT_FALSE(red) << x << "," << y;
        }
    }
    // The area of an ellipse is pi times its half axes, here 100 and 50, about 15708 pixels.
    EXPECT_NEAR(static_cast<double>(drawn), Math::Pi * 100.0 * 50.0, 400.0);
}
