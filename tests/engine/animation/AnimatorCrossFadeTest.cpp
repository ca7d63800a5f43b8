/*
 * Checks how an animator blends one state into the next over a transition's duration. Both states
 * hold the hand still, so any movement between them comes from the blend alone. The tests set a
 * trigger, step the rig in frames of 1/60 s and read the hand's transform; a 0.1 s fade is
 * therefore six frames, each covering a sixth of the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "tests/engine/animation/AnimatorTestKit.h"
#include "tests/engine/support/PrintedCaseName.h"

using namespace Engine;
using namespace AnimatorTestKit;

namespace {

// A single key at time 0 gives the same pose for the whole clip, so the expected numbers depend on
// the fade's weight and not on how far a clip has played.
AnimationTrack HandHeldAt(float x, float yawDegrees) {
    AnimationTrack track;
    track.path = "Body/Hand";
    track.position = {{0.0f, {x, 0.0f, 0.0f}}};
    track.rotation = {{0.0f, Math::Euler({0.0f, yawDegrees, 0.0f})}};
    return track;
}

// Idle holds the hand at x 0, facing ahead; Throw holds it at x 2, turned 90 degrees, scaled 3
// (a channel Idle leaves alone). "Shot" fades Idle into Throw and "Back" Throw into Idle, each
// over 0.1 s.
std::shared_ptr<AnimatorController> FadingController() {
    auto controller = ThrowController(0.25f);
    controller->parameters.push_back(Parameter("Back", AnimatorParameterType::Trigger));
    controller->clips[0].tracks = {HandHeldAt(0.0f, 0.0f)};
    AnimationTrack throwHand = HandHeldAt(2.0f, 90.0f);
    throwHand.scale = {{0.0f, Vector3(3.0f)}};
    controller->clips[1].tracks = {throwHand};
    controller->layers[0].transitions[0].duration = 0.1f;
    AnimatorTransition back = OnTrigger("Throw", "Idle", "Back");
    back.duration = 0.1f;
    controller->layers[0].transitions.push_back(back);
    return controller;
}

// Turns the forward axis by the local rotation and measures its angle from +z towards +x, so a
// quarter turn about y reads as 90.
float Yaw(const Transform& transform) {
    const Vector3 forward = transform.GetLocalRotation() * Math::Forward();
    return std::atan2(forward.x, forward.z) * Math::Rad2Deg;
}

struct FadeCase {
    int framesAfterTrigger;
    float x;
    float yaw;
    float scale;
    bool inTransition;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FadeCase& fade, std::ostream* out) {
    *out << fade.framesAfterTrigger << " frames after the trigger";
}

class CrossFade : public testing::TestWithParam<FadeCase> {};

}  // namespace

TEST_P(CrossFade, BlendsFromThePoseAtTheTransitionIntoTheNewState) {
    const FadeCase fade = GetParam();
    Rig rig(FadingController());
    const Transform& hand = rig.hand.GetTransform();
    rig.animator.SetTrigger("Shot");
    rig.Frames(fade.framesAfterTrigger);

    EXPECT_EQ(rig.StateName(), "Throw") << "the new state is current from the first frame";
    EXPECT_EQ(rig.animator.IsInTransition(), fade.inTransition);
    EXPECT_NEAR(hand.GetLocalPosition().x, fade.x, 1e-3f);
    EXPECT_NEAR(Yaw(hand), fade.yaw, 0.05f);
    EXPECT_NEAR(hand.GetLocalScale().x, fade.scale, 1e-3f) << "from the transform's own scale";
}

// One frame is a weight of 1/6: x 2/6, yaw 90/6 = 15, scale 1 + 2/6. Three frames are half-way. At
// six the fade has run out and the flag is off; twenty shows the pose then stays.
INSTANTIATE_TEST_SUITE_P(Animator, CrossFade,
                         testing::Values(FadeCase{1, 2.0f / 6.0f, 15.0f, 1.0f + 2.0f / 6.0f, true},
                                         FadeCase{3, 1.0f, 45.0f, 2.0f, true},
                                         FadeCase{6, 2.0f, 90.0f, 3.0f, false},
                                         FadeCase{20, 2.0f, 90.0f, 3.0f, false}),
                         EngineTests::PrintedCaseName<FadeCase>);

TEST(Animator, TransitionDuringAFadeStartsOverFromThePoseOfThatMoment) {
    Rig rig(FadingController());
    const Transform& hand = rig.hand.GetTransform();
    rig.animator.SetTrigger("Shot");
    rig.Frames(3);  // half-way: x 1
    rig.animator.SetTrigger("Back");
    rig.Frames(1);
    EXPECT_EQ(rig.StateName(), "Idle");
    EXPECT_TRUE(rig.animator.IsInTransition());
    // The second fade starts at x 1, so its first frame takes off a sixth of 1. Starting from
    // Throw's full pose would give 2 - 2/6 instead.
    EXPECT_NEAR(hand.GetLocalPosition().x, 1.0f - 1.0f / 6.0f, 1e-3f);
    rig.Frames(5);
    EXPECT_NEAR(hand.GetLocalPosition().x, 0.0f, 1e-3f);
    EXPECT_FALSE(rig.animator.IsInTransition());
}

TEST(Animator, PlayCutsAFade) {
    Rig rig(FadingController());
    rig.animator.SetTrigger("Shot");
    rig.Frames(1);
    ASSERT_TRUE(rig.animator.IsInTransition());
    rig.animator.Play("Throw");
    EXPECT_FALSE(rig.animator.IsInTransition());
    rig.Frames(1);
    EXPECT_NEAR(rig.hand.GetTransform().GetLocalPosition().x, 2.0f, 1e-5f);
}

TEST(Animator, FadeLeavesTheNewStatesClockAndEventsAlone) {
    Rig rig(FadingController());
    const std::int64_t frameBeforeTrigger = rig.runtime.GetTime().FrameCount();
    rig.animator.SetTrigger("Shot");
    rig.Frames(20);
    ASSERT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 1);
    // 15 frames are 0.25 s counted from the trigger. A clock that waited for the six-frame fade to
    // end would raise the event later and leave the normalized time below 20/60.
    EXPECT_EQ(rig.recorder.frames[0] - frameBeforeTrigger, 15);
    EXPECT_NEAR(rig.animator.GetCurrentStateInfo().normalizedTime, 20.0f / 60.0f, 1e-4f);
}
