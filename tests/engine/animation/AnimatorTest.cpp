/*
 * Runs an Animator through whole runtime frames and checks its current state, the clip events it
 * sends and the values of its parameters. A test builds a controller, hands it to a Rig, acts on
 * the animator between frames and then counts frames, by default of 1/60 s. The Rig has already
 * run one frame by then, so a default state is 1/60 s in. The expected numbers rest on one order
 * within a frame: a transition is taken first, then the new state's time advances, then the pose
 * is written, then events go out.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/animation/AnimatorTestKit.h"

using namespace Engine;
using namespace AnimatorTestKit;

namespace {

struct EventTiming {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits or underscores.
    const char* name;
    float eventTime;
    double frameSeconds;
    int expectedFrame;  ///< counted from the frame the trigger was set before, which is frame 1
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EventTiming& timing, std::ostream* out) {
    *out << timing.name;
}

class ThrowEventTiming : public testing::TestWithParam<EventTiming> {};

}  // namespace

// The frame that takes the transition already advances the new state, so after n frames the throw
// is n frame lengths in. An event fires in the first frame whose end time is at or past it.
TEST_P(ThrowEventTiming, FiresInTheFirstFrameWhoseStateTimeReachesTheEvent) {
    const EventTiming timing = GetParam();
    Rig rig(ThrowController(timing.eventTime));
    ASSERT_EQ(rig.StateName(), "Idle");
    // The Rig has run a frame already, so the count is taken as a base and only differences are
    // compared.
    const std::int64_t frameBeforeTrigger = rig.runtime.GetTime().FrameCount();

    rig.animator.SetTrigger("Shot");
    rig.runtime.RunFrame(timing.frameSeconds);
    EXPECT_EQ(rig.StateName(), "Throw");
    EXPECT_FALSE(rig.animator.GetTrigger("Shot")) << "the transition uses the trigger up";
    // With the frame above this makes 120 frames, at least 2 s: the 1 s throw ends and Idle
    // follows, so a second firing would show up.
    for (int i = 0; i < 119; ++i) rig.runtime.RunFrame(timing.frameSeconds);

    // This has to be an ASSERT, because the next line reads frames[0], which does not exist if
    // nothing fired.
    ASSERT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 1) << "once per pass, never again";
    EXPECT_EQ(rig.recorder.frames[0] - frameBeforeTrigger, timing.expectedFrame);
}

// At 1/60 s a frame, 0.25 s is exactly 15 frames, while 0.26 s is 15.6 frames and so waits for the
// 16th. An event at 0 fires in the entering frame, and one at the clip's end still fires although
// the clip stops there.
INSTANTIATE_TEST_SUITE_P(
    Animator, ThrowEventTiming,
    testing::Values(EventTiming{"AtTheStart", 0.0f, FrameSeconds, 1},
                    EventTiming{"LandsExactlyOnAFrame", 0.25f, FrameSeconds, 15},
                    EventTiming{"BetweenFramesTakesTheLater", 0.26f, FrameSeconds, 16},
                    EventTiming{"AtTheEndOfAClipThatStops", 1.0f, FrameSeconds, 60},
                    // 25 float steps of 0.02 s sum to a hair under 0.5 s
                    EventTiming{"FloatStepsFallAHairShort", 0.5f, 0.02, 25}),
    [](const testing::TestParamInfo<EventTiming>& param) { return param.param.name; });

// The event belongs to the Throw clip, so 2 s of looping Idle must send nothing.
TEST(Animator, EventWithoutTriggerNeverFires) {
    Rig rig(ThrowController(0.25f));
    rig.Frames(120);
    EXPECT_EQ(rig.StateName(), "Idle");
    EXPECT_TRUE(rig.recorder.received.empty());
}

// Transitions are looked at before time advances, so an end reached in frame 60 can only be acted
// on in frame 61. The state therefore stays at normalised time 1 for the rest of that frame.
TEST(Animator, StateThatStopsReturnsThroughItsExitTimeOneFrameAfterItsEnd) {
    Rig rig(ThrowController(0.5f));
    rig.animator.SetTrigger("Shot");
    rig.Frames(60);  // the throw reaches its end in the 60th frame
    EXPECT_EQ(rig.StateName(), "Throw");
    EXPECT_NEAR(rig.animator.GetCurrentStateInfo().normalizedTime, 1.0f, 1e-4f);
    rig.Frames(1);
    EXPECT_EQ(rig.StateName(), "Idle");
}

// A trigger is used up only by a transition that asks for it. Until then it stays set, across
// frames and state changes, unless ResetTrigger clears it.
TEST(Animator, TriggerWaitsUntilAStateCanUseItAndResetClearsIt) {
    Rig rig(ThrowController(0.5f));
    rig.animator.SetTrigger("Shot");
    rig.Frames(1);
    rig.animator.SetTrigger("Shot");  // Throw has no transition on it: it stays set
    rig.Frames(30);
    EXPECT_EQ(rig.StateName(), "Throw");
    EXPECT_TRUE(rig.animator.GetTrigger("Shot"));
    // Frame 61 returns to Idle and frame 62 starts the second throw. The count below is still 1,
    // because that throw is one frame old and its event lies at 0.5 s.
    rig.Frames(31);  // back to Idle, where the waiting trigger starts the next throw at once
    EXPECT_EQ(rig.StateName(), "Throw");
    EXPECT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 1);

    // The second throw began in frame 62, so it ends in frame 121 and Idle is back in frame 122.
    // These 61 frames stop at 123, with Idle ready to use a trigger if one were left.
    rig.Frames(61);
    rig.animator.SetTrigger("Shot");
    rig.animator.ResetTrigger("Shot");
    rig.Frames(5);
    EXPECT_EQ(rig.StateName(), "Idle");
}

TEST(Animator, PlayedStateReportsItsClipAndStartsAtTheGivenNormalisedTime) {
    auto controller = ThrowController(1.0f);
    // Index 1 is the Throw clip. A length other than 1 s keeps seconds and normalised time apart:
    // a start at 0.25 means 0.5 s into the clip.
    controller->clips[1].length = 2.0f;
    Rig rig(controller);
    ASSERT_TRUE(rig.animator.Play("Throw", 0, 0.25f));

    AnimatorStateInfo info = rig.animator.GetCurrentStateInfo(0);
    EXPECT_EQ(info.name, "Throw");
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FALSE(info.loop);
    EXPECT_EQ(rig.animator.GetStateLength("Throw"), std::optional<float>(2.0f));
    EXPECT_EQ(rig.animator.GetStateLength("Idle"), std::optional<float>(1.0f));
    EXPECT_FALSE(rig.animator.GetStateLength("Jump").has_value());

    rig.Frames(1);
    info = rig.animator.GetCurrentStateInfo(0);
    // One frame adds 1/60 s, which is half as much in normalised time on a 2 s clip.
    EXPECT_NEAR(info.normalizedTime, 0.25f + (1.0f / 60.0f) / 2.0f, 1e-5f);
    rig.Frames(28);
    EXPECT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 0);
    rig.Frames(1);  // 0.5 s + 30 frames = 1.0 s into the clip: its event
    EXPECT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 1);
}

// The start point counts as part of the first frame's span. Starting at 0.6 leaves the event at
// 0.5 behind for good, while starting exactly at 0.5 fires it in the next frame.
TEST(Animator, PlayPastAnEventSkipsItAndPlayOnAnEventFiresIt) {
    {
        Rig rig(ThrowController(0.5f));
        rig.animator.Play("Throw", 0, 0.6f);
        rig.Frames(40);
        EXPECT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 0);
    }
    {
        Rig rig(ThrowController(0.5f));
        rig.animator.Play("Throw", 0, 0.5f);
        rig.Frames(1);
        EXPECT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 1);
    }
}

// An unknown state or a layer index out of range is answered with false, and asking for the state
// of a missing layer gives an empty name.
TEST(Animator, PlayOfAnUnknownStateOrLayerChangesNothing) {
    Rig rig(ThrowController(0.5f));
    EXPECT_FALSE(rig.animator.Play("Jump"));
    EXPECT_FALSE(rig.animator.Play("Throw", 3));
    EXPECT_EQ(rig.StateName(), "Idle");
    EXPECT_TRUE(rig.animator.HasState("Throw"));
    EXPECT_TRUE(rig.animator.HasState("Throw", 0));
    EXPECT_FALSE(rig.animator.HasState("Throw", 1));
    EXPECT_FALSE(rig.animator.HasState("Jump"));
    EXPECT_EQ(rig.animator.GetCurrentStateInfo(1).name, "");
}

// The subscription comes after the Rig's first frame, so the initial Idle is not in the list. Play
// reports its state at once: no frame runs between it and the comparison.
TEST(Animator, StateStartedEventNamesLayerAndStateForTransitionsAndPlay) {
    Rig rig(ThrowController(0.5f));
    std::vector<std::pair<int, std::string>> started;
    auto subscription = rig.animator.OnStateStarted.Subscribe(
        [&started](int layer, const std::string& state) { started.emplace_back(layer, state); });
    rig.animator.SetTrigger("Shot");
    rig.Frames(61);
    rig.animator.Play("Throw");
    const std::vector<std::pair<int, std::string>> expected{
        {0, "Throw"}, {0, "Idle"}, {0, "Throw"}};
    EXPECT_EQ(started, expected);
}

// The state's speed and the animator's multiply: 2 * 1.5 = 3, so 10 frames cover 0.5 s of the 1 s
// clip. A time scale of 0 then freezes the clip although frames go on.
TEST(Animator, SpeedsScaleThePlaybackAndGameTimeDrivesIt) {
    auto controller = ThrowController(0.5f);
    controller->layers[0].states[1].speed = 2.0f;
    Rig rig(controller);
    rig.animator.speed = 1.5f;
    rig.animator.Play("Throw");
    rig.Frames(10);
    EXPECT_NEAR(rig.animator.GetCurrentStateInfo().normalizedTime, 10.0f / 60.0f * 3.0f, 1e-4f);

    rig.runtime.GetTime().SetTimeScale(0.0f);
    rig.Frames(10);
    EXPECT_NEAR(rig.animator.GetCurrentStateInfo().normalizedTime, 10.0f / 60.0f * 3.0f, 1e-4f);
}

TEST(Animator, SwitchedOffOrOnAnInactiveObjectNothingMovesUntilSwitchedOn) {
    auto controller = ThrowController(0.25f);
    AnimationTrack track;
    track.path = "Body/Hand";
    track.position = {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 1.0f, 0.0f}}};
    controller->clips[1].tracks.push_back(track);
    Rig rig(controller);
    Transform& hand = rig.hand.GetTransform();
    // Idle has no tracks, so this value stays until the Throw clip writes to the hand. Any earlier
    // change means the animator ran while it was off.
    hand.SetLocalPosition({5.0f, 5.0f, 5.0f});

    rig.animator.SetEnabled(false);
    rig.animator.SetTrigger("Shot");
    rig.Frames(30);
    EXPECT_EQ(hand.GetLocalPosition(), Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(rig.StateName(), "Idle");
    EXPECT_TRUE(rig.recorder.received.empty());

    rig.figure.SetActive(false);
    rig.animator.SetEnabled(true);
    rig.Frames(30);
    EXPECT_EQ(hand.GetLocalPosition(), Vector3(5.0f, 5.0f, 5.0f));

    rig.figure.SetActive(true);
    // The throw starts in the first of these frames and is 0.5 s in after 30, which puts the hand
    // half-way up its ramp from 0 to 1. None of the time spent switched off is caught up.
    rig.Frames(30);  // the trigger set while off still starts the throw
    EXPECT_EQ(rig.StateName(), "Throw");
    EXPECT_NEAR(hand.GetLocalPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 1);
}

TEST(Animator, LoopedEventsFireOncePerPass) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip walk = Clip("Walk", 0.5f, true);
    // The later event is listed first, so the counts below do not depend on the list being sorted
    // by time.
    walk.events = {{0.25f, "Step"}, {0.0f, "Animation_OnBallThrow"}};
    controller->clips.push_back(walk);
    AnimatorLayer layer;
    layer.states = {State("Walk", "Walk")};
    controller->layers.push_back(layer);

    Rig rig(controller);  // frame 1: the state starts, its event at 0 fires
    rig.Frames(109);      // 110 frames = 1.83 s: passes start at 0, 0.5, 1.0, 1.5
    EXPECT_EQ(rig.recorder.Count("Step"), 4);
    EXPECT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 4);
    // Normalised time is not wrapped on a loop: its whole part counts finished passes. Here 1.83 s
    // / 0.5 s gives about 3.67.
    EXPECT_NEAR(rig.animator.GetCurrentStateInfo().normalizedTime, 110.0f / 60.0f / 0.5f, 1e-3f);
}

// Events are found by the span of time a frame covers, not by where it ends. Play resets the clip
// to 0, so the frame spans 0 to 0.3 s, three full passes of 0.1 s.
TEST(Animator, OneLongFrameReplaysEveryPassItCovers) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip spin = Clip("Spin", 0.1f, true);
    spin.events = {{0.05f, "Step"}};
    controller->clips.push_back(spin);
    AnimatorLayer layer;
    layer.states = {State("Spin", "Spin")};
    controller->layers.push_back(layer);

    Rig rig(controller);
    rig.animator.Play("Spin");
    rig.runtime.RunFrame(0.3);  // passes at 0.05, 0.15 and 0.25 s
    EXPECT_EQ(rig.recorder.Count("Step"), 3);
}

TEST(Animator, StateLoopChoiceOverridesTheClip) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip clip = Clip("Wave", 0.5f, false);
    clip.events = {{0.25f, "Step"}};
    controller->clips.push_back(clip);
    AnimatorLayer layer;
    layer.states = {State("Waving", "Wave")};
    // The clip itself does not loop and would stop after one event. With the state's own setting,
    // the Rig's frame plus 59 make 1 s and fire at 0.25 and 0.75 s.
    layer.states[0].loop.value = true;
    controller->layers.push_back(layer);

    Rig rig(controller);
    rig.Frames(59);  // one second: two passes
    EXPECT_TRUE(rig.animator.GetCurrentStateInfo().loop);
    EXPECT_EQ(rig.recorder.Count("Step"), 2);
}

// A receiver that answers true does not end the search: the recorder and the second one both get
// the event. Being switched off does not exclude a receiver, but sitting on a child object does.
TEST(Animator, EventsReachEveryReceiverOnTheObjectButNotItsChildren) {
    Rig rig(ThrowController(0.0f));
    auto& second =
        rig.figure.AddComponent<EventRecorder>(std::vector<std::string>{"Animation_OnBallThrow"});
    auto& silent = rig.figure.AddComponent<EventRecorder>(std::vector<std::string>{});
    auto& onChild =
        rig.body.AddComponent<EventRecorder>(std::vector<std::string>{"Animation_OnBallThrow"});
    second.SetEnabled(false);  // switched-off receivers are still asked

    rig.animator.SetTrigger("Shot");
    rig.Frames(1);
    EXPECT_EQ(rig.recorder.Count("Animation_OnBallThrow"), 1);
    EXPECT_EQ(second.Count("Animation_OnBallThrow"), 1);
    EXPECT_TRUE(silent.received.empty());
    EXPECT_TRUE(onChild.received.empty());
}

namespace {

// Starts another state from inside an event: the rest of the old pass must not run.
struct Interrupter : Component, IAnimationEventReceiver {
    int calls = 0;
    bool OnAnimationEvent(std::string_view function) override {
        // The throw's own event arrives here as well and must not cause the interruption.
        if (function != "Step") return false;
        ++calls;
        GetComponent<Animator>()->Play("Idle");
        return true;
    }
};

}  // namespace

// Three events share the time 0.1 s: the throw's own and two called Step. The first Step plays
// Idle from inside the handler, so the second must be dropped. Calls would reach 2 if the animator
// went on through the old clip's events.
TEST(Animator, EventHandlerThatStartsAnotherStateStopsTheOldPassEvents) {
    auto controller = ThrowController(0.1f);
    controller->clips[1].events.push_back({0.1f, "Step"});
    controller->clips[1].events.push_back({0.1f, "Step"});
    Rig rig(controller);
    auto& interrupter = rig.figure.AddComponent<Interrupter>();
    rig.animator.SetTrigger("Shot");
    rig.Frames(12);
    EXPECT_EQ(interrupter.calls, 1);
    EXPECT_EQ(rig.StateName(), "Idle");
}

// The event fires in frame 30, where the hand is at x = 2 * 0.5 = 1. If events went out before the
// pose was written, the handler would see frame 29's x of about 0.967, outside the tolerance.
TEST(Animator, EventHandlerSeesThePoseOfItsFrame) {
    auto controller = ThrowController(0.5f);
    AnimationTrack track;
    track.path = "Body/Hand";
    track.position = {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {2.0f, 0.0f, 0.0f}}};
    controller->clips[1].tracks.push_back(track);
    Rig rig(controller);
    struct HandReader : Component, IAnimationEventReceiver {
        Transform* hand = nullptr;
        // Lies outside the track's range of 0 to 2, so a handler that is never called fails the
        // check.
        float seenX = -1.0f;
        bool OnAnimationEvent(std::string_view) override {
            seenX = hand->GetLocalPosition().x;
            return true;
        }
    };
    auto& reader = rig.figure.AddComponent<HandReader>();
    reader.hand = &rig.hand.GetTransform();
    rig.animator.SetTrigger("Shot");
    rig.Frames(30);
    EXPECT_NEAR(reader.seenX, 1.0f, 1e-3f);
}

// Setters neither convert between kinds nor create parameters: a mismatch or an unknown name
// leaves the stored values as they were.
TEST(Animator, ParametersStartAtTheirDefaultsAndIgnoreWrongKinds) {
    auto controller = ThrowController(0.5f);
    AnimatorParameter moving = Parameter("IsMoving", AnimatorParameterType::Bool);
    moving.defaultBool = true;
    AnimatorParameter direction = Parameter("Dirrection", AnimatorParameterType::Float);
    direction.defaultFloat = -2.5f;
    AnimatorParameter lives = Parameter("Lives", AnimatorParameterType::Int);
    lives.defaultInt = 3;
    controller->parameters.insert(controller->parameters.end(), {moving, direction, lives});
    Rig rig(controller);

    EXPECT_TRUE(rig.animator.GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(rig.animator.GetFloat("Dirrection"), -2.5f);
    EXPECT_EQ(rig.animator.GetInteger("Lives"), 3);
    EXPECT_FALSE(rig.animator.GetTrigger("Shot"));

    rig.animator.SetFloat("IsMoving", 1.0f);  // wrong kind: logged, nothing changes
    rig.animator.SetBool("Dirrection", true);
    rig.animator.SetInteger("Nothing", 1);
    EXPECT_TRUE(rig.animator.GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(rig.animator.GetFloat("Dirrection"), -2.5f);
    EXPECT_FALSE(rig.animator.HasParameter("Nothing"));

    rig.animator.SetBool("IsMoving", false);
    rig.animator.SetFloat("Dirrection", 7.0f);
    rig.animator.SetInteger("Lives", -1);
    EXPECT_FALSE(rig.animator.GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(rig.animator.GetFloat("Dirrection"), 7.0f);
    EXPECT_EQ(rig.animator.GetInteger("Lives"), -1);
}

// Names and ids lead to the same stored value, so a write through one is read back through the
// other. The kind check holds for ids too, and an unknown id reads as false.
TEST(Animator, ParameterIdsReachTheSameValuesAsTheirNames) {
    auto controller = ThrowController(0.5f);
    controller->parameters.push_back(Parameter("IsMoving", AnimatorParameterType::Bool));
    controller->parameters.push_back(Parameter("Dirrection", AnimatorParameterType::Float));
    controller->parameters.push_back(Parameter("Lives", AnimatorParameterType::Int));
    Rig rig(controller);
    const int moving = Animator::StringToHash("IsMoving");
    const int direction = Animator::StringToHash("Dirrection");
    EXPECT_NE(moving, direction);
    EXPECT_EQ(moving, Animator::StringToHash(std::string("IsMoving")));

    rig.animator.SetBool(moving, true);
    rig.animator.SetFloat(direction, 4.0f);
    rig.animator.SetInteger(Animator::StringToHash("Lives"), 2);
    rig.animator.SetFloat(moving, 9.0f);  // wrong kind through an id: ignored too
    EXPECT_TRUE(rig.animator.GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(rig.animator.GetFloat("Dirrection"), 4.0f);
    EXPECT_FLOAT_EQ(rig.animator.GetFloat(direction), 4.0f);
    EXPECT_EQ(rig.animator.GetInteger("Lives"), 2);
    EXPECT_FALSE(rig.animator.GetBool(Animator::StringToHash("Nothing")));

    rig.animator.SetTrigger(Animator::StringToHash("Shot"));
    rig.Frames(1);
    EXPECT_EQ(rig.StateName(), "Throw");
}

// SetController takes effect without waiting for a frame. Both controllers have the same names,
// yet neither the playing state nor the set trigger is carried over.
TEST(Animator, NewControllerStartsOverFromItsDefaults) {
    Rig rig(ThrowController(0.5f));
    rig.animator.Play("Throw");
    rig.animator.SetTrigger("Shot");
    rig.animator.SetController(ThrowController(0.5f));
    EXPECT_EQ(rig.StateName(), "Idle");
    EXPECT_FALSE(rig.animator.GetTrigger("Shot"));

    // With no controller the animator keeps running through frames but has no layers, an empty
    // state name and nothing to play.
    rig.animator.SetController(nullptr);
    rig.Frames(2);
    EXPECT_EQ(rig.StateName(), "");
    EXPECT_EQ(rig.animator.GetLayerCount(), 0);
    EXPECT_FALSE(rig.animator.Play("Idle"));
}
