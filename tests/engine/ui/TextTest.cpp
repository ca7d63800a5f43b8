/*
 * Checks how a label turns its string into pixels and how those pixels become quads. The first
 * part asks the label directly for its rendered image or outline, which needs no frame; the
 * alignment and outline tests go on to read the draw list. Comparing the returned image handles
 * shows whether a change rendered the text again or only altered how it is drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using UiTest::UiTestScene;

namespace {

int OpaquePixels(const ImageData& image) {
    int count = 0;
    // Starts at byte 3 and steps by 4 to visit the alpha of each RGBA pixel; faint edge pixels
    // with alpha 128 or less are not counted.
    for (size_t i = 3; i < image.rgba.size(); i += 4) count += image.rgba[i] > 128 ? 1 : 0;
    return count;
}

Text& AddText(UiTestScene& ui, float x, float y, float w, float h, std::string content) {
    auto& rect = RectTransform::Create(ui.scene, "Label", &ui.CanvasRect());
    UiTestScene::Place(rect, x, y, w, h);
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.SetText(std::move(content));
    return text;
}

}  // namespace

TEST(Text, RendersGlyphPixelsOnlyWhenTheContentChanges) {
    UiTestScene ui;
    Text& label = AddText(ui, 0, 0, 400, 100, "LEVEL 12");
    const auto first = label.GetRenderedImage();
    ASSERT_TRUE(first);
    EXPECT_GT(OpaquePixels(*first), 50);
    EXPECT_EQ(first->rgba.size(), static_cast<size_t>(first->width) * first->height * 4);

    label.color = {1, 0, 0, 1};  // colour tints the quad; the pixels stay
    // Equality here is between image handles, not pixel contents: the same handle means that
    // nothing was rendered again.
    EXPECT_EQ(label.GetRenderedImage(), first);

    label.SetText("LEVEL 13");
    const auto second = label.GetRenderedImage();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_NE(second->version, first->version);

    label.SetText("");
    EXPECT_EQ(label.GetRenderedImage(), nullptr);
}

TEST(Text, WrapsAtTheRectWidthAndScalesWithTheCanvas) {
    UiTestScene ui;
    const std::string sentence = "Drag to bend the aim and release to throw";
    Text& wide = AddText(ui, 0, 0, 2000, 100, sentence);
    wide.wrap = false;
    Text& narrow = AddText(ui, 0, 200, 150, 100, sentence);
    const auto oneLine = wide.GetRenderedImage();
    const auto wrapped = narrow.GetRenderedImage();
    ASSERT_TRUE(oneLine && wrapped);
    EXPECT_LE(wrapped->width, 150);
    EXPECT_GE(wrapped->height, 3 * oneLine->height);

    ui.runtime.GetScreen().width = 1080;  // canvas scale 2: text rendered at twice the pixels
    ui.runtime.GetScreen().height = 1920;
    // No frame runs in this test, so the canvas has to be refitted by hand before the label sees
    // the new scale of 1080 / 540 = 2. The one-line image fetched earlier must keep its old
    // height, as it is the base of the comparison.
    ui.canvas.FitToScreen();
    const auto doubled = wide.GetRenderedImage();
    EXPECT_NEAR(doubled->height, 2.0 * oneLine->height, 3.0);
}

TEST(Text, AlignmentPlacesTheTextInsideItsRect) {
    struct AlignCase {
        TextAnchor anchor;
        bool left, right, top, bottom;  // which rect edges the text touches
    } cases[] = {
        {TextAnchor::UpperLeft, true, false, true, false},
        {TextAnchor::MiddleCenter, false, false, false, false},
        {TextAnchor::LowerRight, false, true, false, true},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        UiTestScene ui;
        Text& label = AddText(ui, 100, 100, 300, 200, "42");
        label.alignment = c.anchor;
        ui.Frame();
        ASSERT_EQ(ui.drawList.items.size(), 1u);
        const PixelRect r = ui.drawList.items[0].rect;
        ASSERT_TRUE(ui.drawList.items[0].image);
        // Each comparison is itself compared with the table, so an edge that must not be touched
        // is checked too. The rect spans x 100 to 400 and y 100 to 300, and y grows upwards, so
        // the top edge is 300.
        EXPECT_EQ(r.x == 100.0f, c.left);
        EXPECT_EQ(r.x + r.width == 400.0f, c.right);
        EXPECT_EQ(r.y + r.height == 300.0f, c.top);
        EXPECT_EQ(r.y == 100.0f, c.bottom);
    }
}

TEST(Text, TheBoldCutInksMoreAndAnOutlineDrawsALargerCopyUnderTheGlyphs) {
    UiTestScene ui;
    Text& label = AddText(ui, 0, 0, 500, 120, "STRIKE!");
    label.fontSize = 60;
    label.wrap = false;
    const int regular = OpaquePixels(*label.GetRenderedImage());
    label.bold = true;
    const auto bold = label.GetRenderedImage();
    EXPECT_GT(OpaquePixels(*bold), regular);
    EXPECT_EQ(label.GetRenderedOutline(), nullptr) << "no outline unless asked for";

    label.outlineColor = {0.8f, 0.3f, 0.0f, 1.0f};
    label.outlineWidth = 4;
    const auto outline = label.GetRenderedOutline();
    ASSERT_TRUE(outline);
    const auto glyphs = label.GetRenderedImage();
    // An outline of 4 adds 4 pixels on both sides of each axis, hence 8; the canvas scale is 1
    // here, so units and pixels agree.
    EXPECT_EQ(outline->width, glyphs->width + 8);
    EXPECT_EQ(outline->height, glyphs->height + 8);

    label.shadowColor = {0, 0, 0, 0.5f};
    ui.runtime.GetModule<UiSystem>().BuildDrawList();
    ASSERT_EQ(ui.drawList.items.size(), 3u) << "shadow, outline, glyphs";
    const auto& shadow = ui.drawList.items[0];
    const auto& border = ui.drawList.items[1];
    const auto& face = ui.drawList.items[2];
    // The quads carry the very images fetched above, so setting a shadow colour did not render the
    // text again. List order is drawing order, back to front.
    EXPECT_EQ(border.image, outline);
    EXPECT_EQ(face.image, glyphs);
    EXPECT_FLOAT_EQ(border.rect.x, face.rect.x - 4) << "centred on the same glyphs";
    EXPECT_FLOAT_EQ(shadow.rect.y, border.rect.y + label.shadowOffset.y);
    EXPECT_FLOAT_EQ(shadow.color.a, 0.5f);
    EXPECT_FLOAT_EQ(border.color.r, 0.8f);
}

TEST(Text, TheBoldFaceRendersHeavierGlyphsAndRendersAgainWhenSwitched) {
    UiTestScene ui;
    Text& label = AddText(ui, 0, 0, 400, 100, "CLAIM");
    const auto regular = label.GetRenderedImage();
    ASSERT_TRUE(regular);
    label.bold = true;
    const auto bold = label.GetRenderedImage();
    ASSERT_TRUE(bold);
    EXPECT_NE(bold, regular);
    // Integer arithmetic: with 1000 regular pixels the bold face needs more than 1100, so a few
    // stray pixels are not enough to pass.
    EXPECT_GT(OpaquePixels(*bold), OpaquePixels(*regular) * 11 / 10) << "bold strokes are wider";
}
