/*
 * Runs UI tweens on one object that carries an image, a canvas group and a slider, and checks the
 * values they reach. The first test walks a table of start and read functions and looks at the
 * progress halfway and after the end. The second follows the slider's change callbacks, then
 * destroys a tween's target midway. Tweens advance through the frames that TweenScene::Play runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using UiTest::UiTestScene;

namespace {

// The members are initialised in this order, so ui must stay first and image must stay ahead of
// group, slider and rect.
struct TweenScene {
    UiTestScene ui;
    TweenManager& tweens = ui.runtime.AddModule(std::make_unique<TweenManager>(ui.runtime));
    Image& image = ui.AddImage("Image", ui.CanvasRect(), 0, 0, 100, 100);
    CanvasGroup& group = image.GetGameObject().AddComponent<CanvasGroup>();
    Slider& slider = image.GetGameObject().AddComponent<Slider>();
    RectTransform& rect = *image.GetRectTransform();

    /// Runs frames of 1/50 s (whole physics ticks) for `seconds`.
    void Play(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame: 0.5 s gives 25 frames and
        // 0.1 s gives 5.
        for (int i = 0; i < static_cast<int>(seconds * 50.0f + 0.5f); ++i)
            ui.runtime.RunFrame(0.02);
    }
};

}  // namespace

TEST(UiTweens, EachPropertyMovesLinearlyToItsEnd) {
    struct TweenCase {
        const char* name;
        std::function<void(TweenScene&)> start;  // from 0 (or the rect's x/y 0) to 1 over 1 s
        // Scaled to progress from 0 to 1, so all cases share the same checks; a y of -50 on the
        // way to -100 reads 0.5.
        std::function<float(TweenScene&)> read;
    } cases[] = {
        {"anchored position",
         [](TweenScene& s) {
             UiTweens::AnchorPos(s.tweens, s.rect, {100, 200}, 1.0f);
         },
         [](TweenScene& s) { return s.rect.GetAnchoredPosition().y / 200.0f; }},
        {"anchored x", [](TweenScene& s) { UiTweens::AnchorPosX(s.tweens, s.rect, 100, 1.0f); },
         [](TweenScene& s) { return s.rect.GetAnchoredPosition().x / 100.0f; }},
        {"anchored y", [](TweenScene& s) { UiTweens::AnchorPosY(s.tweens, s.rect, -100, 1.0f); },
         [](TweenScene& s) { return s.rect.GetAnchoredPosition().y / -100.0f; }},
        {"group alpha",
         [](TweenScene& s) {
             s.group.SetAlpha(0);
             UiTweens::Fade(s.tweens, s.group, 1, 1.0f);
         },
         [](TweenScene& s) { return s.group.GetAlpha(); }},
        {"graphic alpha",
         [](TweenScene& s) {
             s.image.SetAlpha(0);
             UiTweens::Fade(s.tweens, s.image, 1, 1.0f);
         },
         [](TweenScene& s) { return s.image.GetAlpha(); }},
        {"slider value", [](TweenScene& s) { UiTweens::Value(s.tweens, s.slider, 1, 1.0f); },
         [](TweenScene& s) { return s.slider.GetValue(); }},
    };
    for (const TweenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenScene s;
        s.rect.SetAnchoredPosition({0, 0});
        c.start(s);
        s.Play(0.5f);
        // One frame is 0.02 of the way, so the tolerance lets the tween be one frame early or
        // late, but not two.
        EXPECT_NEAR(c.read(s), 0.5f, 0.03f);
        // This brings the total to 1.1 s, past the end of the 1 s tween, so the value must have
        // settled.
        s.Play(0.6f);
        EXPECT_NEAR(c.read(s), 1.0f, 1e-5f);
    }
}

TEST(UiTweens, SliderTweenRaisesChangesAndADestroyedTargetEndsQuietly) {
    TweenScene s;
    std::vector<float> changes;
    s.slider.onValueChanged.Add([&changes](float v) { changes.push_back(v); });
    UiTweens::Value(s.tweens, s.slider, 1, 0.1f)->SetId(&s.slider);
    s.Play(0.2f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back(), 1.0f);

    UiTweens::Fade(s.tweens, s.group, 0, 1.0f)->SetId("fade");
    s.Play(0.1f);
    // Shows that the fade is running first; otherwise the zero below would prove nothing.
    EXPECT_EQ(s.tweens.Count("fade"), 1);
    s.image.GetGameObject().Destroy();
    // Only 0.3 s of the 1 s fade have passed by the end of this, so the tween cannot be gone
    // merely because it finished.
    s.Play(0.2f);
    EXPECT_EQ(s.tweens.Count("fade"), 0);
}
