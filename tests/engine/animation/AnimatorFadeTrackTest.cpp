/*
 * Checks that alpha tracks drive a CanvasGroup and colour tracks a Graphic, in plain playback,
 * past the end of a clip and during a cross-fade. Playback starts in a state without a clip, so
 * nothing is driven until a test calls Play. Objects lacking the component a track needs must stay
 * as they were, and keys out of order must be reported by channel.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/animation/AnimatorTestKit.h"

using namespace Engine;
using namespace AnimatorTestKit;

namespace {

const Color Red{1.0f, 0.0f, 0.0f, 1.0f};
// Its alpha is 0 where Red's is 1, so a blend that skipped the alpha channel would show.
const Color Blue{0.0f, 0.0f, 1.0f, 0.0f};

// A window-like controller: "Appear" fades "Body" in over 1 s and turns "Body/Hand" from red to
// blue; "Disappear" fades "Body" out over 0.5 s; "Empty" plays nothing.
std::shared_ptr<AnimatorController> FadeController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip appear = Clip("Appear", 1.0f, false);
    AnimationTrack root;
    root.path = "Body";
    root.alpha = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    AnimationTrack tint;
    tint.path = "Body/Hand";
    tint.color = {{0.0f, Red}, {1.0f, Blue}};
    appear.tracks = {root, tint};
    AnimationClip disappear = Clip("Disappear", 0.5f, false);
    AnimationTrack out;
    out.path = "Body";
    out.alpha = {{0.0f, 1.0f}, {0.5f, 0.0f}};
    disappear.tracks = {out};
    controller->clips = {appear, disappear};
    AnimatorLayer layer;
    layer.defaultState = "Empty";
    layer.states = {State("Empty", ""), State("Appear", "Appear"), State("Disappear", "Disappear")};
    AnimatorTransition fadeOut = OnTrigger("Appear", "Disappear", "Close");
    fadeOut.duration = 0.5f;
    layer.transitions = {fadeOut};
    controller->parameters.push_back(Parameter("Close", AnimatorParameterType::Trigger));
    controller->layers.push_back(layer);
    return controller;
}

// The Rig base, animator included, is built before these members, so the components are added to
// objects the animator already has.
struct FadeRig : Rig {
    CanvasGroup& group = body.AddComponent<CanvasGroup>();
    Image& image = hand.AddComponent<Image>();
    FadeRig() : Rig(FadeController()) {}
};

}  // namespace

TEST(AnimatorFadeTrack, AlphaDrivesTheCanvasGroupAndColourTheGraphicAlongTheClip) {
    FadeRig rig;
    rig.group.SetAlpha(0.3f);
    rig.Frames(3);
    EXPECT_FLOAT_EQ(rig.group.GetAlpha(), 0.3f) << "a state without clip leaves the alpha alone";

    // With the speed at 0 the frame applies the pose without moving the clock, so each sample
    // lands exactly on the time given to Play. At 0.25 that means group alpha 0.25, red 0.75, blue
    // 0.25 and colour alpha 0.75.
    rig.animator.speed = 0.0f;
    for (const float time : {0.0f, 0.25f, 0.5f, 1.0f}) {
        rig.animator.Play("Appear", 0, time);
        rig.Frames(1);
        EXPECT_NEAR(rig.group.GetAlpha(), time, 1e-4f) << "at " << time;
        const Color color = rig.image.GetColor();
        EXPECT_NEAR(color.r, 1.0f - time, 1e-4f) << "at " << time;
        EXPECT_NEAR(color.b, time, 1e-4f) << "at " << time;
        EXPECT_NEAR(color.a, 1.0f - time, 1e-4f) << "the colour's alpha blends too";
    }
}

TEST(AnimatorFadeTrack, ANonLoopingFadeHoldsItsLastKeyAfterTheClipEnds) {
    FadeRig rig;
    rig.animator.Play("Appear");
    // 90 frames are 1.5 s, half a second past the end of the clip.
    rig.Frames(90);
    EXPECT_FLOAT_EQ(rig.group.GetAlpha(), 1.0f);
    rig.animator.Play("Disappear");
    rig.Frames(60);
    EXPECT_FLOAT_EQ(rig.group.GetAlpha(), 0.0f);
}

TEST(AnimatorFadeTrack, ACrossFadeBlendsFromTheAlphaTheGroupHadWhenItBegan) {
    FadeRig rig;
    rig.animator.Play("Appear", 0, 0.6f);
    rig.Frames(1);
    const float start = rig.group.GetAlpha();
    // The frame after Play moves the clip on by 1/60 s, to about 0.617.
    ASSERT_GT(start, 0.6f);
    rig.animator.SetTrigger("Close");
    rig.Frames(1);
    // Half-way through the half-second fade the pose is half the held alpha, half the
    // Disappear clip's own (which is itself fading from 1 to 0).
    rig.Frames(14);
    // The trigger frame and the 14 after it make 15 of the fade's 30 frames. The new clip has run
    // 0.25 s of its 0.5 s, so its own alpha is 0.5 too, and the result is about 0.617 + (0.5 -
    // 0.617) * 0.5 = 0.558.
    const double fade = 15.0 / 30.0;
    const double clipAlpha = 1.0 - (15.0 / 60.0) / 0.5;
    EXPECT_NEAR(rig.group.GetAlpha(), start + (clipAlpha - start) * fade, 0.02);
    // Now 45 frames in, both the fade and the clip have ended, so only the last key's 0 remains.
    rig.Frames(30);
    EXPECT_FLOAT_EQ(rig.group.GetAlpha(), 0.0f);
}

TEST(AnimatorFadeTrack, ObjectsWithoutTheDrivenComponentAreLeftAlone) {
    // The plain Rig is used because FadeRig would add the very components that must be absent
    // here.
    Rig rig(FadeController());
    Text& label = rig.body.AddComponent<Text>();  // a graphic, but no canvas group on "Body"
    label.SetColor(Red);
    rig.animator.Play("Appear", 0, 0.5f);
    rig.Frames(1);
    EXPECT_EQ(label.GetColor(), Red) << "the alpha track needs a canvas group";
    // The colour track points at the hand, and playing it must not create a graphic there.
    EXPECT_EQ(rig.hand.GetComponent<Graphic>(), nullptr);
}

TEST(AnimatorFadeTrack, KeysOutOfOrderAreReportedPerChannel) {
    AnimationTrack track;
    track.path = "Body";
    track.alpha = {{0.5f, 1.0f}, {0.1f, 0.0f}};
    EXPECT_NE(track.FindOrderProblem().find("alpha"), std::string::npos);
    // The alpha keys are cleared so that the second report can only come from the colour channel.
    track.alpha.clear();
    track.color = {{0.5f, Red}, {0.1f, Blue}};
    EXPECT_NE(track.FindOrderProblem().find("color"), std::string::npos);
}
