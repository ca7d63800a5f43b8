/*
 * Checks when an animator changes state by itself: on bool, number and trigger conditions, on exit
 * times, from any state and on separate layers. The condition tests share a four-state walking
 * controller, and the others adjust that one, the throw controller or a two-layer one. An animator
 * takes at most one transition per layer and frame, so the tests count frames to see each step. An
 * exit time is reached in one frame and acted on at the start of the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "tests/engine/animation/AnimatorTestKit.h"

using namespace Engine;
using namespace AnimatorTestKit;

namespace {

// A walking figure: Idle <-> Walk on the bool "IsMoving", Walk -> Run when "Speed" > 0.5,
// Run -> Walk when "Speed" < 0.2, any state -> Fall when "Lives" equals 0.
std::shared_ptr<AnimatorController> LocomotionController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {Parameter("IsMoving", AnimatorParameterType::Bool),
                              Parameter("Speed", AnimatorParameterType::Float),
                              Parameter("Lives", AnimatorParameterType::Int)};
    // Index 2 is Lives. At 0 it would meet the condition for Fall in the Rig's first frame, before
    // a test could act.
    controller->parameters[2].defaultInt = 3;
    for (const char* name : {"Idle", "Walk", "Run", "Fall"})
        controller->clips.push_back(Clip(name, 1.0f, true));
    AnimatorLayer layer;
    layer.defaultState = "Idle";
    layer.states = {State("Idle", "Idle"), State("Walk", "Walk"), State("Run", "Run"),
                    State("Fall", "Fall")};
    // The source state is left unset, which is what lets this transition apply from any state.
    AnimatorTransition fall;
    fall.to = "Fall";  // from any state
    fall.conditions.push_back({"Lives", AnimatorConditionMode::Equals, 0.0f});
    // The transition to Fall must stay last, since a test below picks it with back().
    layer.transitions = {
        OnCondition("Idle", "Walk", "IsMoving", AnimatorConditionMode::If),
        OnCondition("Walk", "Idle", "IsMoving", AnimatorConditionMode::IfNot),
        OnCondition("Walk", "Run", "Speed", AnimatorConditionMode::Greater, 0.5f),
        OnCondition("Run", "Walk", "Speed", AnimatorConditionMode::Less, 0.2f),
        fall,
    };
    controller->layers.push_back(layer);
    return controller;
}

struct ConditionCase {
    const char* name;
    // Runs after the Rig's first frame, with Idle playing, and only sets parameters; the change of
    // state comes in the next frame.
    std::function<void(Animator&)> act;
    const char* expectedState;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ConditionCase& condition, std::ostream* out) {
    *out << condition.name;
}

class ConditionedTransitions : public testing::TestWithParam<ConditionCase> {};

}  // namespace

TEST_P(ConditionedTransitions, ReachTheExpectedState) {
    Rig rig(LocomotionController());
    GetParam().act(rig.animator);
    // One step per frame: each act below may need a few frames to walk through states.
    rig.Frames(1);
    EXPECT_EQ(rig.StateName(), GetParam().expectedState);
}

// Speed alone does nothing in Idle, because the condition on it belongs to the transition out of
// Walk. Setting Lives to 1 changes the value but still does not equal 0.
INSTANTIATE_TEST_SUITE_P(
    Animator, ConditionedTransitions,
    testing::Values(
        ConditionCase{"NothingSetStaysIdle", [](Animator&) {}, "Idle"},
        ConditionCase{"BoolTrueWalks", [](Animator& a) { a.SetBool("IsMoving", true); }, "Walk"},
        ConditionCase{"FloatAloneDoesNotSkipWalk", [](Animator& a) { a.SetFloat("Speed", 1.0f); },
                      "Idle"},
        ConditionCase{"IntEqualsFromAnyState", [](Animator& a) { a.SetInteger("Lives", 0); },
                      "Fall"},
        ConditionCase{"IntNotEqualStays", [](Animator& a) { a.SetInteger("Lives", 1); }, "Idle"}),
    [](const testing::TestParamInfo<ConditionCase>& param) { return param.param.name; });

// Greater and Less are strict, so a value equal to the threshold keeps the state however many
// frames pass.
TEST(Animator, FloatAndBoolConditionsStepThroughStatesOnePerFrame) {
    Rig rig(LocomotionController());
    rig.animator.SetBool("IsMoving", true);
    rig.animator.SetFloat("Speed", 0.5f);  // not greater than 0.5
    rig.Frames(3);
    EXPECT_EQ(rig.StateName(), "Walk");

    rig.animator.SetFloat("Speed", 0.51f);
    rig.Frames(1);
    EXPECT_EQ(rig.StateName(), "Run");

    rig.animator.SetFloat("Speed", 0.2f);  // not less than 0.2
    rig.Frames(3);
    EXPECT_EQ(rig.StateName(), "Run");

    // Both changes are made at once, but Run has no transition on IsMoving. It has to go through
    // Walk first, and Walk then leaves for Idle one frame later.
    rig.animator.SetFloat("Speed", 0.1f);
    rig.animator.SetBool("IsMoving", false);
    rig.Frames(1);
    EXPECT_EQ(rig.StateName(), "Walk");
    rig.Frames(1);
    EXPECT_EQ(rig.StateName(), "Idle");
}

// The condition on Lives stays true throughout. Without the flag Fall is entered once; with it,
// each of the 5 frames takes the transition again and restarts the state.
TEST(Animator, AnyStateTransitionDoesNotRestartItsOwnStateUnlessAllowed) {
    for (const bool toSelf : {false, true}) {
        auto controller = LocomotionController();
        controller->layers[0].transitions.back().canTransitionToSelf = toSelf;
        Rig rig(controller);
        int fallStarts = 0;
        auto subscription =
            rig.animator.OnStateStarted.Subscribe([&fallStarts](int, const std::string& state) {
                fallStarts += state == "Fall" ? 1 : 0;
            });
        rig.animator.SetInteger("Lives", 0);
        rig.Frames(5);
        EXPECT_EQ(rig.StateName(), "Fall");
        EXPECT_EQ(fallStarts, toSelf ? 5 : 1) << "toSelf " << toSelf;
    }
}

TEST(Animator, ExitTimeOnALoopedStateFiresOnlyAsThePassCrossesIt) {
    auto controller = LocomotionController();
    AnimatorTransition stop = AtExitTime("Walk", "Idle", 0.5f);
    stop.conditions.push_back({"Lives", AnimatorConditionMode::Less, 3.0f});
    // Goes in front of the controller's own transitions, so it is looked at first and the others
    // move up by one index.
    controller->layers[0].transitions.insert(controller->layers[0].transitions.begin(), stop);
    Rig rig(controller);
    rig.animator.SetBool("IsMoving", true);
    rig.animator.Play("Walk");
    rig.Frames(40);  // 0.67 s: past the first crossing at 0.5, which found Lives at 3
    // Walk is already past 0.5 here and the condition now holds, yet nothing may happen until the
    // next pass crosses its middle at 1.5 s, 90 frames after Play.
    rig.animator.SetInteger("Lives", 2);
    rig.Frames(50);  // 1.5 s: reached in this frame, taken at the start of the next
    EXPECT_EQ(rig.StateName(), "Walk");
    // The state is checked right after this frame because IsMoving is still true and would lead
    // Idle back to Walk in the one after.
    rig.Frames(1);
    EXPECT_EQ(rig.StateName(), "Idle");
}

// The trigger is set long before the exit time and must neither start the transition early nor be
// lost. It is used up only when the transition is really taken.
TEST(Animator, ExitTimeTransitionWithATriggerWaitsForBoth) {
    auto controller = ThrowController(0.5f);
    controller->parameters.push_back(Parameter("Again", AnimatorParameterType::Trigger));
    AnimatorTransition again = AtExitTime("Throw", "Throw", 0.5f);
    again.trigger = "Again";
    controller->layers[0].transitions.insert(controller->layers[0].transitions.begin(), again);
    Rig rig(controller);
    rig.animator.Play("Throw");
    rig.animator.SetTrigger("Again");
    rig.Frames(10);
    EXPECT_EQ(rig.StateName(), "Throw");
    EXPECT_TRUE(rig.animator.GetTrigger("Again"));
    rig.Frames(21);  // 0.5 s reached in frame 30; restarted in frame 31
    EXPECT_FALSE(rig.animator.GetTrigger("Again"));
    // The state's name is Throw before and after, so the restart shows only in the time, which is
    // one frame, about 0.017.
    EXPECT_LT(rig.animator.GetCurrentStateInfo().normalizedTime, 0.1f);
}

// The offset is in normalised time, and the entering frame adds its own 1/60 on top. The event at
// 0.1 s is never crossed, as the throw runs from 0.5 to its end and then returns to Idle.
TEST(Animator, TransitionOffsetStartsTheNewStatePartWay) {
    auto controller = ThrowController(0.1f);
    controller->layers[0].transitions[0].offset = 0.5f;
    Rig rig(controller);
    rig.animator.SetTrigger("Shot");
    rig.Frames(1);
    EXPECT_NEAR(rig.animator.GetCurrentStateInfo().normalizedTime, 0.5f + 1.0f / 60.0f, 1e-5f);
    rig.Frames(60);
    EXPECT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 0) << "the event lies before the offset";
}

TEST(Animator, LayersPlayTheirOwnStatesAndTheLaterOneWinsASharedChannel) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {Parameter("Wave", AnimatorParameterType::Trigger)};
    AnimationClip stand = Clip("Stand", 1.0f, true);
    AnimationTrack standHand;
    standHand.path = "Body/Hand";
    standHand.position = {{0.0f, {1.0f, 0.0f, 0.0f}}};
    // Only the base layer's clip has scale keys. Both clips have a position key, so position is
    // the channel the two layers compete for.
    standHand.scale = {{0.0f, {2.0f, 2.0f, 2.0f}}};
    stand.tracks = {standHand};
    AnimationClip wave = Clip("Wave", 1.0f, true);
    AnimationTrack waveHand;
    waveHand.path = "Body/Hand";
    waveHand.position = {{0.0f, {0.0f, 3.0f, 0.0f}}};
    wave.tracks = {waveHand};
    controller->clips = {stand, wave};
    AnimatorLayer base;
    base.name = "Base";
    base.states = {State("Stand", "Stand")};
    AnimatorLayer arms;
    arms.name = "Arms";
    // Rest has no clip, so this layer writes nothing at first and the base layer's position shows
    // through until Waving starts.
    arms.states = {State("Rest", ""), State("Waving", "Wave")};
    arms.transitions = {OnTrigger("Rest", "Waving", "Wave")};
    controller->layers = {base, arms};

    Rig rig(controller);
    Transform& hand = rig.hand.GetTransform();
    EXPECT_EQ(rig.animator.GetLayerCount(), 2);
    EXPECT_EQ(hand.GetLocalPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(rig.StateName(1), "Rest");
    EXPECT_FLOAT_EQ(rig.animator.GetCurrentStateInfo(1).normalizedTime, 1.0f)
        << "no clip: done at once";

    rig.animator.SetTrigger("Wave");
    rig.Frames(1);
    EXPECT_EQ(rig.StateName(0), "Stand");
    EXPECT_EQ(rig.StateName(1), "Waving");
    EXPECT_EQ(hand.GetLocalPosition(), Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(hand.GetLocalScale(), Vector3(2.0f)) << "channels the later layer leaves alone stay";
    // Without a layer argument Play looks through the layers for the state; with one it looks only
    // there, so layer 0 does not find it.
    EXPECT_TRUE(rig.animator.Play("Waving"));  // found on the second layer
    EXPECT_FALSE(rig.animator.Play("Waving", 0));
}
