/*
 * Checks a slider's value through its setters and through pointer input, against both the width of
 * its fill and the list of values it reported. Each fixture starts with a new scene and an empty
 * list. Setter results are read at once, while pointer results need a frame first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using UiTest::UiTestScene;

namespace {

/// A slider 200 pixels wide at (100, 100) with a fill image under a fill area of the same size.
struct SliderFixture {
    UiTestScene ui;
    Image& background = ui.AddImage("Slider", ui.CanvasRect(), 100, 100, 200, 20);
    RectTransform& area = RectTransform::Create(ui.scene, "Fill Area", &background.GetTransform());
    RectTransform& fill = RectTransform::Create(ui.scene, "Fill", &area);
    Slider* slider = nullptr;
    std::vector<float> changes;

    SliderFixture() {
        area.SetAnchors({0, 0}, {1, 1});
        area.SetSizeDelta({0, 0});
        fill.SetSizeDelta({0, 0});
        fill.GetGameObject().AddComponent<Image>().raycastTarget = false;
        slider = &background.GetGameObject().AddComponent<Slider>();
        slider->fillRect = &fill;
        slider->minValue = 0;
        slider->maxValue = 10;
        slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    }
};

}  // namespace

TEST(Slider, ValueIsConstrainedAndShownByTheFill) {
    struct ValueCase {
        float set;
        bool whole;
        float expected;
    } cases[] = {
        {2.5f, false, 2.5f}, {-3, false, 0}, {42, false, 10}, {2.5f, true, 2}, {2.6f, true, 3}};
    // With whole numbers on, 2.5 becomes 2 and 2.6 becomes 3, so the fraction is rounded rather
    // than cut off, and this tie goes down. The fill for 2.5 is 200 * 2.5 / 10 = 50 wide.
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.set);
        SliderFixture f;
        f.slider->wholeNumbers = c.whole;
        f.slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(f.slider->GetValue(), c.expected);
        EXPECT_FLOAT_EQ(f.fill.GetWorldRect().width, 200 * c.expected / 10);
        EXPECT_FLOAT_EQ(f.fill.GetWorldRect().x, 100);
    }
}

TEST(Slider, ReportsOnlyRealChangesAndStaysSilentWhenAsked) {
    SliderFixture f;
    f.slider->SetValue(4);
    f.slider->SetValue(4);
    f.slider->SetValueWithoutNotify(7);
    // The value is silently 7 by now, so this is a change, and the clamped 10 is reported rather
    // than the requested 20.
    f.slider->SetValue(20);
    EXPECT_EQ(f.changes, (std::vector<float>{4, 10}));
}

TEST(Slider, PressAndDragSetTheValueUnlessNotInteractable) {
    SliderFixture f;
    f.ui.Down({150, 110});  // a quarter along the track
    f.ui.Frame();
    EXPECT_FLOAT_EQ(f.slider->GetValue(), 2.5f);
    f.ui.Move({250, 110});
    f.ui.Move({400, 110});  // past the end
    f.ui.Up({400, 110});
    f.ui.Frame();
    EXPECT_FLOAT_EQ(f.slider->GetValue(), 10.0f);

    f.slider->SetInteractable(false);
    // While interactable, this press would set 2.5 and the move after it 5.
    f.ui.Down({150, 110});
    f.ui.Move({200, 110});
    f.ui.Up({200, 110});
    f.ui.Frame();
    EXPECT_FLOAT_EQ(f.slider->GetValue(), 10.0f);
}
