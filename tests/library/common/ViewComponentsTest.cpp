/*
 * Builds small interface trees in a scene and checks what the progress bar and the numbered panel
 * draw into them. The bar scales its filler by the fraction of the full size and writes a
 * percentage, and its tests choose when the component is enabled, because that is when it reads
 * the bar's size.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/common/MaskableProgress.h"
#include "library/common/NumberedPanel.h"

using namespace Engine;
using TorvaneCommon::Common::MaskableProgress;
using TorvaneCommon::Common::NumberedPanel;

namespace {

// A 200 x 20 bar with its filler and a label.
class ProgressBar : public ::testing::Test {
  protected:
    // Runs after all members are built but before the component is enabled, so its references are
    // in place by then.
    ProgressBar() {
        bar.SetSizeDelta({200.0f, 20.0f});
        progress.FullSize = &bar;
        progress.Filler = &filler;
        progress.ScoreLabel = &label;
    }

    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    RectTransform& bar = RectTransform::Create(scene, "Bar");
    RectTransform& filler = RectTransform::Create(scene, "Filler", &bar);
    Text& label = RectTransform::Create(scene, "Label", &bar).GetGameObject().AddComponent<Text>();
    // Added last, so it reads the bar's size when it is enabled.
    MaskableProgress& progress = [this]() -> MaskableProgress& {
        // The holder is switched off before the component is added. On an active object the
        // component would be enabled at once, with FullSize still unset.
        GameObject& holder = scene.CreateGameObject("Progress");
        holder.SetActive(false);
        auto& component = holder.AddComponent<MaskableProgress>();
        return component;
    }();

    void Enable() { progress.GetGameObject().SetActive(true); }
};

}  // namespace

TEST_F(ProgressBar, FillsTheFractionOfTheWidthUnclampedAndLabelsWithinHundred) {
    Enable();
    // Width follows the fraction without limits while the label stays within 0 and 100: 1.6 of 200
    // is 320 with "100%", and -0.25 is -50 with "0%". The height stays that of the bar.
    const struct {
        float fraction;
        float width;
        const char* text;
    } cases[] = {
        {0.375f, 75.0f, "37.5%"}, {1.6f, 320.0f, "100%"}, {0.0f, 0.0f, "0%"},
        {1.0f, 200.0f, "100%"},   {0.5f, 100.0f, "50%"},  {-0.25f, -50.0f, "0%"},
    };
    for (const auto& c : cases) {
        progress.DrawProgress(c.fraction);
        EXPECT_FLOAT_EQ(filler.GetRect().width, c.width) << c.fraction;
        EXPECT_FLOAT_EQ(filler.GetRect().height, 20.0f) << c.fraction;
        EXPECT_EQ(label.text, c.text) << c.fraction;
    }
}

TEST_F(ProgressBar, ReadsTheSizeAgainWhenTheBarWasEmptyAtEnable) {
    // The size read at enable is empty, so drawing has to read it again: half of 300 is 150, and
    // the height becomes 12.
    bar.SetSizeDelta({0.0f, 0.0f});
    Enable();
    bar.SetSizeDelta({300.0f, 12.0f});
    progress.DrawProgress(0.5f);
    EXPECT_FLOAT_EQ(filler.GetRect().width, 150.0f);
    EXPECT_FLOAT_EQ(filler.GetRect().height, 12.0f);
}

TEST_F(ProgressBar, QuestTextReplacesThePercentage) {
    Enable();
    progress.DrawProgress(0.4f);
    // Drawn after the percentage "40%", so the text must overwrite it rather than append to it.
    progress.DrawLabel("2/5");
    EXPECT_EQ(label.text, "2/5");
}

TEST(MaskableProgressLabel, KeepsAtMostOneDecimal) {
    // Rounding is to one decimal of a percent, and a zero decimal is left out: 0.0005 is 0.05
    // percent and shows as 0.1%, 0.0004 shows as 0%, and 0.99999 rounds up to 100%, not 100.0%.
    const struct {
        float fraction;
        const char* text;
    } cases[] = {
        {0.375f, "37.5%"}, {1.6f, "100%"},  {0.33333f, "33.3%"}, {0.99999f, "100%"},
        {0.0005f, "0.1%"}, {0.0004f, "0%"}, {0.12f, "12%"},      {-3.0f, "0%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaskableProgress::PercentLabel(c.fraction), c.text) << c.fraction;
    }
}

TEST(NumberedPanel, ShowsTheScoreInDecimal) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    Text& label = RectTransform::Create(scene, "Label").GetGameObject().AddComponent<Text>();
    auto& panel = scene.CreateGameObject("Panel").AddComponent<NumberedPanel>();
    panel._scoreLabel = &label;
    // Digits appear without grouping, and a negative score keeps its sign.
    panel.Draw(1234567);
    EXPECT_EQ(label.text, "1234567");
    panel.Draw(-7);
    EXPECT_EQ(label.text, "-7");
}
