/*
 * Drives TweenManager through a Runtime with frames of fixed length, 0.1 s unless a test says
 * otherwise, and compares values and callback order with figures worked out by hand. Tweens read
 * and write plain floats, vectors, colours or transforms through getters and setters, and
 * sequences place tweens, pauses and callbacks on one timeline. The tests also cover ids, killing
 * with and without completion, loops, and targets destroyed in mid-play. Since tweens hold
 * references to a test's locals, those must outlive every frame in which the tween can still play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

using namespace Engine;

namespace {

class Tweens : public ::testing::Test {
  protected:
    // Must be declared before the two references below, which are initialised from it.
    Runtime runtime;
    TweenManager& tweens = runtime.AddModule(std::make_unique<TweenManager>(runtime));
    Scene& scene = runtime.CreateScene("Test");

    void RunFrames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(seconds);
    }
    // Keeps only the pointer, so the float must stay in place while the tween lives. The start
    // value is not given here; the getter supplies it when play begins.
    std::shared_ptr<ValueTween<float>> TweenFloat(float* value, float end, float duration) {
        return tweens.To([value] { return *value; }, [value](const float& v) { *value = v; }, end,
                         duration);
    }
};

struct Holder : Component {
    float value = 0.0f;
};

}  // namespace

// Each case goes from 0 to 10 and is read after 0.5 s. In-quad gives 0.5 * 0.5 = 0.25 of the way,
// so 2.5; out-quad gives 1 - 0.25, so 7.5.
TEST_F(Tweens, EasesShapeTheMiddleAndAllReachTheEnd) {
    struct Case {
        std::string name;
        std::function<void(Tween&)> setUp;
        float atHalf;
    };
    const std::vector<Case> cases{
        {"linear", [](Tween&) {}, 5.0f},
        {"in quad", [](Tween& t) { t.SetEase(Ease::InQuad); }, 2.5f},
        {"out quad", [](Tween& t) { t.SetEase(Ease::OutQuad); }, 7.5f},
        {"in-out quad", [](Tween& t) { t.SetEase(Ease::InOutQuad); }, 5.0f},
        {"out back overshoots", [](Tween& t) { t.SetEase(Ease::OutBack); }, 10.876975f},
        {"designer curve", [](Tween& t) { t.SetEase(AnimationCurve::Linear(0, 0, 1, 0.5f)); },
         2.5f},
        {"designer timing",
         [](Tween& t) {
             AnimationInfo info;
             // Replaces the one-second duration from TweenFloat: 0.5 s of 2 s is 0.25 of the way,
             // so 2.5.
             info.duration = 2.0f;  // half-way at one second is a quarter of the way
             t.SetAnimation(info);
         },
         2.5f},
    };
    // Sized in advance, because the tweens keep pointers to the elements and a growing vector
    // would move them.
    std::vector<float> values(cases.size(), 0.0f);
    for (size_t i = 0; i < cases.size(); ++i) cases[i].setUp(*TweenFloat(&values[i], 10.0f, 1.0f));
    RunFrames(5);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(values[i], cases[i].atHalf, 1e-4f) << cases[i].name;
    // Brings the total to 2 s, which the designer timing needs; the one-second tweens must hold
    // their end meanwhile.
    RunFrames(15);
    for (size_t i = 0; i < cases.size(); ++i) {
        // The designer curve ends at 0.5 of the way: the curve decides, not the clock.
        const float end = cases[i].name == "designer curve" ? 5.0f : 10.0f;
        EXPECT_NEAR(values[i], end, 1e-4f) << cases[i].name;
    }
}

// After half the duration each component is midway between start and end. Black starts with alpha
// 1, so blending to alpha 0 reads 0.5.
TEST_F(Tweens, EveryValueTypeBlendsThroughItsGetterAndSetter) {
    Vector2 v2(0.0f);
    Vector3 v3(0.0f);
    Color color = Color::Black();
    tweens.To([&] { return v2; }, [&](const Vector2& v) { v2 = v; }, Vector2(2.0f, -4.0f), 1.0f);
    tweens.To([&] { return v3; }, [&](const Vector3& v) { v3 = v; }, Vector3(1.0f, 2.0f, 3.0f),
              1.0f);
    tweens.To([&] { return color; }, [&](const Color& c) { color = c; },
              Color(1.0f, 0.5f, 0.0f, 0.0f), 1.0f);
    RunFrames(5);
    EXPECT_NEAR(v2.x, 1.0f, 1e-5f);
    EXPECT_NEAR(v2.y, -2.0f, 1e-5f);
    EXPECT_NEAR(v3.z, 1.5f, 1e-5f);
    EXPECT_NEAR(color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(color.g, 0.25f, 1e-5f);
    EXPECT_NEAR(color.a, 0.5f, 1e-5f);
}

TEST_F(Tweens, DelayHoldsTheValueAndTheStartIsTakenWhenPlayBegins) {
    float value = 0.0f;
    int updates = 0;
    int completions = 0;
    TweenFloat(&value, 10.0f, 0.4f)->SetDelay(0.2f).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completions;
    });
    RunFrames(1);
    value = 6.0f;  // moved by someone else during the delay
    RunFrames(1);  // delay over: begins at 6
    EXPECT_FLOAT_EQ(value, 6.0f);
    // Two more frames are 0.2 s of the 0.4 s duration, half-way from 6 to 10, hence 8.
    RunFrames(2);
    EXPECT_NEAR(value, 8.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    RunFrames(2);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 5);  // one per played frame, the beginning included
    RunFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Tweens, GameTimeTweensStopAtTimeScaleZeroUnscaledOnesGoOn) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    TweenFloat(&scaled, 1.0f, 1.0f);
    TweenFloat(&unscaled, 1.0f, 1.0f)->SetIgnoreTimeScale();
    runtime.GetTime().SetTimeScale(0.0f);
    RunFrames(5);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

namespace {

// Creates a single tween from inside Update, in the middle of a frame; the flag keeps later frames
// from adding more.
struct StartsTweenInUpdate : Component {
    TweenManager* tweens = nullptr;
    float value = 0.0f;
    bool started = false;
    void Update() override {
        if (started) return;
        started = true;
        tweens->To([this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 1.0f);
    }
};

}  // namespace

TEST_F(Tweens, TweenMadeDuringAFrameCountsFromThatFrame) {
    auto& starter = scene.CreateGameObject("Starter").AddComponent<StartsTweenInUpdate>();
    // Must be set before the first frame, as Update uses the pointer without a check.
    starter.tweens = &tweens;
    RunFrames(1);
    // The frame that creates the tween is its time zero, so that frame's 0.1 s is not counted; the
    // next one moves it to 0.1.
    EXPECT_FLOAT_EQ(starter.value, 0.0f);
    RunFrames(1);
    EXPECT_NEAR(starter.value, 0.1f, 1e-5f);
}

TEST_F(Tweens, LoopsRestartOrGoBackAndForth) {
    struct Case {
        std::string name;
        int loops;
        LoopType type;
        std::vector<float> expected;  // after frames 1..6 (0.1 s each, rounds of 0.2 s)
        bool completes;
    };
    // With rounds of two frames, frame 2 is both the end of round one and the start of round two.
    // Restart therefore reads 0 there and 1 only after its last round, while Yoyo reads 1 and
    // turns back, ending at 0 after an even number of rounds and at 1 after an odd one.
    const std::vector<Case> cases{
        {"restart twice", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f}, true},
        {"yoyo twice ends at the start",
         2,
         LoopType::Yoyo,
         {0.5f, 1.0f, 0.5f, 0.0f, 0.0f, 0.0f},
         true},
        {"yoyo three times", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, true},
        {"for ever", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        float value = 0.0f;
        bool completed = false;
        TweenFloat(&value, 1.0f, 0.2f)->SetLoops(c.loops, c.type).OnComplete([&] {
            completed = true;
        });
        for (size_t frame = 0; frame < c.expected.size(); ++frame) {
            RunFrames(1);
            EXPECT_NEAR(value, c.expected[frame], 1e-4f) << c.name << " frame " << frame + 1;
        }
        // A seventh frame goes past the longest finite case, three rounds of 0.2 s; the endless
        // one must still be incomplete.
        RunFrames(1);
        EXPECT_EQ(completed, c.completes) << c.name;
        // The endless tween still refers to value and completed, which end with this pass of the
        // loop.
        tweens.KillAll();
    }
}

TEST_F(Tweens, KillByIdEndsThoseTweensWithoutCompletion) {
    int owner = 0;
    int other = 0;
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    std::vector<std::string> completed;
    TweenFloat(&a, 1.0f, 1.0f)->SetId(&owner).OnComplete([&] { completed.push_back("a"); });
    tweens.DelayedCall(0.5f, [&] { completed.push_back("timer"); })->SetId(&owner);
    TweenFloat(&b, 1.0f, 1.0f)->SetId(&other).OnComplete([&] { completed.push_back("b"); });
    TweenFloat(&c, 1.0f, 1.0f)->SetId("camera_move").OnComplete([&] { completed.push_back("c"); });
    TweenFloat(&d, 1.0f, 1.0f);  // no id: no Kill by id reaches it
    RunFrames(3);
    // The tween on `a` and the delayed call share this id, so two are ended; the timer was due at
    // 0.5 s and must not fire later.
    EXPECT_EQ(tweens.Kill(&owner), 2);
    EXPECT_EQ(tweens.Kill(std::string("camera_move")), 1);
    // An empty id matches nothing, not even `d`, which has no id and is still playing.
    EXPECT_EQ(tweens.Kill(TweenId()), 0);
    // Reaches 1.3 s in total, enough for `b` and `d` to finish and for a wrongly surviving tween
    // to show itself.
    RunFrames(10);
    EXPECT_NEAR(a, 0.3f, 1e-5f);  // left where it was
    EXPECT_NEAR(c, 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(d, 1.0f);
    EXPECT_EQ(completed, std::vector<std::string>{"b"});
}

// Killing with completion finishes even a tween still in its delay. The value is set before its
// callback runs, hence "tween at 4", and a sequence runs its remaining entries before its own
// completion.
TEST_F(Tweens, CompleteByIdJumpsToTheEndAndRunsCompletionsInOrder) {
    int owner = 0;
    float value = 0.0f;
    float inner = 0.0f;
    std::vector<std::string> calls;
    TweenFloat(&value, 4.0f, 1.0f)->SetId(&owner).SetDelay(0.5f).OnComplete([&] {
        calls.push_back("tween at " + std::to_string(static_cast<int>(value)));
    });
    auto sequence = tweens.CreateSequence();
    sequence->SetId(&owner).OnComplete([&] { calls.push_back("sequence"); });
    sequence->AppendCallback([&] { calls.push_back("first"); })
        .Append(TweenFloat(&inner, 2.0f, 1.0f))
        .AppendInterval(1.0f)
        .AppendCallback([&] { calls.push_back("last"); });
    RunFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});  // placed at the sequence's start
    // Counts the tween and the sequence; the inner tween is finished as part of the sequence and
    // not counted itself.
    EXPECT_EQ(tweens.Kill(&owner, true), 2);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FLOAT_EQ(inner, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "tween at 4", "last", "sequence"}));
    RunFrames(20);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(Tweens, CompletionThatRestartsWithTheSameIdKeepsTheNewTween) {
    int owner = 0;
    float value = 0.0f;
    int cycles = 0;
    // Each completion starts a new tween under the same id, which happens while Kill is still at
    // work. Kill must end only what existed when it was called, or it would complete the new tween
    // as well, and so on without end.
    std::function<void()> cycle = [&] {
        ++cycles;
        TweenFloat(&value, 1.0f, 1.0f)->SetId(&owner).OnComplete(cycle);
    };
    TweenFloat(&value, 1.0f, 1.0f)->SetId(&owner).OnComplete(cycle);
    EXPECT_EQ(tweens.Kill(&owner, true), 1);
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(tweens.Count(&owner), 1);
    // A plain kill runs no completion, so no further cycle starts.
    tweens.Kill(&owner);
    EXPECT_EQ(tweens.Count(&owner), 0);
    EXPECT_EQ(cycles, 1);
}

// Append starts at the current end of the timeline, Join starts together with the entry appended
// before it, here the interval, and Insert takes an absolute time.
TEST_F(Tweens, SequencePlacesAppendJoinInsertIntervalsAndCallbacksOnOneTimeline) {
    // Frames of 0.05 s; entries record the frame they complete in.
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    std::vector<std::pair<std::string, std::int64_t>> events;
    auto record = [&](std::string name) {
        // The name is captured by value because the parameter is gone when the callback runs; the
        // event list and the runtime outlive it.
        return [&, name] { events.emplace_back(name, runtime.GetTime().FrameCount()); };
    };
    auto sequence = tweens.CreateSequence();
    sequence
        ->Append(TweenFloat(&a, 1.0f, 0.2f)->OnComplete(record("A")))        // 0.0 - 0.2
        .AppendInterval(0.3f)                                                // 0.2 - 0.5
        .Join(TweenFloat(&b, 1.0f, 0.2f)->OnComplete(record("B")))           // 0.2 - 0.4
        .AppendCallback(record("callback"))                                  // 0.5
        .Append(TweenFloat(&c, 1.0f, 0.1f)->OnComplete(record("C")))         // 0.5 - 0.6
        .Insert(0.05f, TweenFloat(&d, 1.0f, 0.1f)->OnComplete(record("D")))  // 0.05 - 0.15
        .OnComplete(record("sequence"));
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.6f);
    EXPECT_EQ(tweens.ActiveCount(), 1);  // the placed tweens play only through the sequence

    for (int i = 0; i < 6; ++i) runtime.RunFrame(0.05);  // t = 0.3
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    for (int i = 0; i < 10; ++i) runtime.RunFrame(0.05);
    // Frame numbers are end times over 0.05 s: D ends at 0.15, so frame 3, and B at 0.4, so frame
    // 8. C and the sequence share frame 12, the last entry completing first.
    const std::vector<std::pair<std::string, std::int64_t>> expected{
        {"D", 3}, {"A", 4}, {"B", 8}, {"callback", 10}, {"C", 12}, {"sequence", 12}};
    EXPECT_EQ(events, expected);
    EXPECT_FLOAT_EQ(c, 1.0f);
}

TEST_F(Tweens, LargeStepsStillRunEntriesInTimelineOrder) {
    float value = 0.0f;
    std::vector<std::string> calls;
    auto sequence = tweens.CreateSequence();
    sequence->Append(TweenFloat(&value, -30.0f, 0.2f))
        .AppendCallback(
            [&] { calls.push_back("left at " + std::to_string(static_cast<int>(value))); })
        .Append(TweenFloat(&value, 0.0f, 0.2f))  // starts where the first one ended
        .AppendCallback(
            [&] { calls.push_back("back at " + std::to_string(static_cast<int>(value))); });
    // One step of 0.3 s ends the first tween at 0.2 s, runs the callback while the value is
    // exactly -30, then plays 0.1 s of the second tween, half-way from -30 to 0. Moving both
    // tweens before running callbacks would give a different string.
    RunFrames(1, 0.3);
    EXPECT_NEAR(value, -15.0f, 1e-3f);
    EXPECT_EQ(calls, std::vector<std::string>{"left at -30"});
    RunFrames(1, 0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"left at -30", "back at 0"}));
}

// A round lasts two frames. At 0.2 s the callback of round one runs and the value is rewound to 0
// in the same frame; completion waits for the end of round two.
TEST_F(Tweens, LoopingSequenceRewindsItsTweensEachRound) {
    float value = 0.0f;
    int rounds = 0;
    bool completed = false;
    auto sequence = tweens.CreateSequence();
    sequence->Append(TweenFloat(&value, 1.0f, 0.2f))
        .AppendCallback([&] { ++rounds; })
        .SetLoops(2)
        .OnComplete([&] { completed = true; });
    RunFrames(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    RunFrames(1);  // the end of round one is the start of round two
    EXPECT_EQ(rounds, 1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    RunFrames(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_FALSE(completed);
    RunFrames(1);
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(completed);
}

// Both callbacks sit at time zero and fall due in the same frame, so the sequence has to notice
// the kill between entries and not just between frames.
TEST_F(Tweens, CallbackThatKillsItsSequenceStopsTheRest) {
    int owner = 0;
    std::vector<std::string> calls;
    auto sequence = tweens.CreateSequence();
    sequence->SetId(&owner)
        .AppendCallback([&] {
            calls.push_back("first");
            tweens.Kill(&owner);
        })
        .AppendCallback([&] { calls.push_back("second"); })
        .OnComplete([&] { calls.push_back("complete"); });
    RunFrames(2);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(Tweens, DelayedCallFiresOnceAfterItsTime) {
    int fired = 0;
    tweens.DelayedCall(0.6f, [&] { ++fired; });
    RunFrames(5);
    EXPECT_EQ(fired, 0);
    RunFrames(1);
    EXPECT_EQ(fired, 1);
    RunFrames(5);
    EXPECT_EQ(fired, 1);
}

// A sequence can be changed only before its first frame. It also refuses a tween that has begun to
// play, one already placed in another sequence, and itself; these are logic errors, while a null
// tween is an invalid argument.
TEST_F(Tweens, SequencesRefuseChangesOnceTheyPlayAndTweensThatCannotJoin) {
    float value = 0.0f;
    auto playing = tweens.CreateSequence();
    playing->AppendInterval(1.0f);
    RunFrames(1);
    EXPECT_THROW(playing->AppendInterval(1.0f), std::logic_error);

    auto started = TweenFloat(&value, 1.0f, 1.0f);
    RunFrames(1);
    auto nested = TweenFloat(&value, 1.0f, 1.0f);
    auto first = tweens.CreateSequence();
    first->Append(nested);
    auto second = tweens.CreateSequence();
    EXPECT_THROW(second->Append(started), std::logic_error);
    EXPECT_THROW(second->Append(nested), std::logic_error);
    EXPECT_THROW(second->Append(second), std::logic_error);
    EXPECT_THROW(second->Append(nullptr), std::invalid_argument);
}

// Covers a transform tween, a value tween bound to a component, and a sequence containing a tween
// of the object. Once the object is deleted, the getters and setters must not be called, since
// they hold a reference to the dead component.
TEST_F(Tweens, TweenOfADestroyedTargetEndsQuietly) {
    GameObject& object = scene.CreateGameObject("Mover");
    Holder& holder = object.AddComponent<Holder>();
    int owner = 0;
    std::vector<std::string> calls;
    tweens.Move(object.GetTransform(), Vector3(10.0f, 0.0f, 0.0f), 1.0f)
        ->OnUpdate([&] { calls.push_back("move update"); })
        .OnComplete([&] { calls.push_back("move complete"); });
    tweens
        .To(
            holder, [&holder] { return holder.value; },
            [&holder](const float& v) { holder.value = v; }, 1.0f, 1.0f)
        ->SetId(&owner)
        .OnComplete([&] { calls.push_back("value complete"); });
    auto sequence = tweens.CreateSequence();
    sequence->Append(tweens.Scale(object.GetTransform(), 2.0f, 0.5f))
        .AppendCallback([&] { calls.push_back("sequence callback"); })
        .OnComplete([&] { calls.push_back("sequence complete"); });
    RunFrames(2);
    calls.clear();
    object.Destroy();
    RunFrames(1);  // the object is deleted at the end of this frame
    // Drops what was reported during the frame in which the object was still alive; from here on
    // no callback may be heard.
    calls.clear();
    // The tween is still found and counted by its id, but with its target gone it completes
    // without calling back.
    EXPECT_EQ(tweens.Kill(&owner, true), 1);
    RunFrames(15);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Both children start at local 0, which is world 10 under the parent. Move aims at world 12, while
// LocalMove aims at local 12, which is world 10 + 12 = 22.
TEST_F(Tweens, TransformTweensMoveScaleAndTurnInTheirSpace) {
    GameObject& parent = scene.CreateGameObject("Parent");
    parent.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    GameObject& world = scene.CreateGameObject("World", &parent.GetTransform());
    GameObject& local = scene.CreateGameObject("Local", &parent.GetTransform());
    world.GetTransform().SetLocalPosition(Vector3(0.0f));
    local.GetTransform().SetLocalPosition(Vector3(0.0f));
    tweens.Move(world.GetTransform(), Vector3(12.0f, 0.0f, 0.0f), 1.0f);
    tweens.LocalMove(local.GetTransform(), Vector3(12.0f, 0.0f, 0.0f), 1.0f);
    GameObject& scaled = scene.CreateGameObject("Scaled");
    tweens.Scale(scaled.GetTransform(), 3.0f, 1.0f);
    tweens.Rotate(world.GetTransform(), Math::Euler(Vector3(0.0f, 90.0f, 0.0f)), 1.0f);
    RunFrames(10);
    EXPECT_NEAR(scaled.GetTransform().GetLocalScale().y, 3.0f, 1e-4f);
    EXPECT_NEAR(local.GetTransform().GetPosition().x, 22.0f, 1e-3f);
    EXPECT_NEAR(world.GetTransform().GetPosition().x, 12.0f, 1e-3f);
    EXPECT_NEAR(local.GetTransform().GetLocalPosition().x, 12.0f, 1e-3f);
    EXPECT_NEAR(world.GetTransform().GetEulerAngles().y, 90.0f, 1e-2f);
}

TEST_F(Tweens, RotationTakesTheShorterWayRound) {
    GameObject& object = scene.CreateGameObject("Turner");
    object.GetTransform().SetRotation(Math::Euler(Vector3(0.0f, 170.0f, 0.0f)));
    tweens.Rotate(object.GetTransform(), Math::Euler(Vector3(0.0f, -170.0f, 0.0f)), 1.0f);
    RunFrames(5);
    // Half-way through the 20 degrees across 180, not through 0.
    const Quaternion halfway = Math::Euler(Vector3(0.0f, 180.0f, 0.0f));
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared; 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(object.GetTransform().GetRotation(), halfway)), 1.0f, 1e-4f);
}

namespace {

struct Hittable {
    virtual ~Hittable() = default;
    int hits = 0;
};
/// The component part is not the first base, so its `this` differs from the whole object's.
struct Target : Hittable, Component {};

}  // namespace

// The id is set through one base pointer and looked up through another with a different address,
// so matching has to go by the whole object and not by the raw pointer passed in.
TEST_F(Tweens, OwnerIdsMatchThroughAnyBaseOfTheOwner) {
    Target& target = scene.CreateGameObject("Target").AddComponent<Target>();
    Component* asComponent = &target;
    Hittable* asHittable = &target;
    // Without differing addresses the lookups below would succeed even by plain pointer comparison
    // and prove nothing.
    ASSERT_NE(static_cast<const void*>(asComponent), static_cast<const void*>(asHittable));
    float value = 0.0f;
    TweenFloat(&value, 1.0f, 1.0f)->SetId(asHittable);
    EXPECT_EQ(tweens.Count(asComponent), 1);
    EXPECT_EQ(tweens.Count(&target), 1);
    EXPECT_EQ(tweens.Kill(asComponent), 1);
    EXPECT_EQ(tweens.Count("Target"), 0);
}
