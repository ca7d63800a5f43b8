/*
 * Runs a real Runtime frame by frame and checks when CoroutineScheduler resumes, ends or destroys
 * routines. A test passes a small coroutine to StartRoutine, which runs it at once up to its first
 * wait, then advances frames and reads what the coroutine wrote through pointers to the test's
 * locals. Those locals must live as long as the routine may still write to them. Two kinds of
 * evidence recur: the frame in which a routine resumed, and the Alive count, which falls when a
 * suspended coroutine is destroyed with its locals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/routines/CompletionSource.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Wait.h"

using namespace Engine;

namespace {

// Seconds per frame. A wait of 0.25 s ends in frame 3, as 0.2 < 0.25 <= 0.3. The float 0.3f is
// about 0.300000012, slightly more than three of these frames add up to in double, and that
// rounding must not cost the wait a fourth frame.
constexpr double Frame = 0.1;

/// Counts live instances, so tests can see that a destroyed routine's locals were destroyed.
struct Alive {
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    // A default copy would not raise the count, yet its destructor would lower it, so copying is
    // ruled out.
    Alive(const Alive&) = delete;
    ~Alive() { --*count; }
};

struct Owner : Component {};

class Routines : public ::testing::Test {
  protected:
    Runtime runtime;
    CoroutineScheduler& scheduler =
        runtime.AddModule(std::make_unique<CoroutineScheduler>(runtime));
    Scene& scene = runtime.CreateScene("Test");

    void RunFrames(int n, double seconds = Frame) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(seconds);
    }
    std::int64_t FrameNow() const { return runtime.GetTime().FrameCount(); }
};

// The wait is taken by value, so it lives in the coroutine's own frame. The clock comes as a
// pointer and is read after the wait, which gives the frame of the resumption and not of the
// start.
Task<> RecordAfter(Wait wait, const Time* time, std::int64_t* resumedAt) {
    co_await std::move(wait);
    *resumedAt = time->FrameCount();
}

Task<> MarkAfter(Wait wait, bool* done) {
    co_await std::move(wait);
    *done = true;
}

struct FakeOperation : AsyncOperation {
    bool done = false;
    bool IsDone() const override { return done; }
    float Progress() const override { return done ? 1.0f : 0.5f; }
};

}  // namespace

TEST_F(Routines, EachWaitResumesInTheFrameItsConditionFirstHolds) {
    bool flag = false;
    FakeOperation operation;
    struct Case {
        std::string name;
        std::function<Wait()> make;
        std::int64_t expectedFrame;
    };
    // Frames of 0.1 s; flag and operation turn true after frame 4.
    const std::vector<Case> cases{
        {"next frame", [] { return WaitForNextFrame(); }, 1},
        {"zero seconds still yields", [] { return WaitForSeconds(0.0f); }, 1},
        {"0.25 s of game time", [] { return WaitForSeconds(0.25f); }, 3},
        {"0.3 s is reached exactly", [] { return WaitForSeconds(0.3f); }, 3},
        {"0.25 s of real time", [] { return WaitForSecondsRealtime(0.25f); }, 3},
        {"condition", [&] { return WaitUntil([&] { return flag; }); }, 5},
        {"async operation", [&] { return WaitFor(operation); }, 5},
    };
    // -1 marks a routine that has not resumed. The vector has its full size from here on, because
    // the routines keep pointers to its elements and growth could move them.
    std::vector<std::int64_t> resumedAt(cases.size(), -1);
    for (size_t i = 0; i < cases.size(); ++i) {
        scheduler.StartRoutine(RecordAfter(cases[i].make(), &runtime.GetTime(), &resumedAt[i]));
    }
    RunFrames(4);
    // Frame 4 is over when both turn true, so frame 5 is the first that can see them.
    flag = true;
    operation.done = true;
    RunFrames(2);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(resumedAt[i], cases[i].expectedFrame) << cases[i].name;
    }
}

TEST_F(Routines, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeWaitDoesNot) {
    bool gameDone = false;
    bool realDone = false;
    scheduler.StartRoutine(MarkAfter(WaitForSeconds(0.5f), &gameDone));
    scheduler.StartRoutine(MarkAfter(WaitForSecondsRealtime(0.5f), &realDone));
    // Both waits began at time 0. Ten frames now add 1 s of real time but 0 s of game time. Back
    // at scale 1, four frames bring game time to 0.4 s and the fifth to the 0.5 s asked for.
    runtime.GetTime().SetTimeScale(0.0f);
    RunFrames(10);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);
    runtime.GetTime().SetTimeScale(1.0f);
    RunFrames(4);
    EXPECT_FALSE(gameDone);
    RunFrames(1);
    EXPECT_TRUE(gameDone);
}

// 1/60 has no exact binary form, so sixty steps may add up to a hair off 1.0. The wait must hold
// through frame 59 (about 0.983 s) and still end in frame 60, not slip to 61.
TEST_F(Routines, OneSecondAtSixtyFramesPerSecondTakesSixtyFrames) {
    std::int64_t resumedAt = -1;
    scheduler.StartRoutine(RecordAfter(WaitForSeconds(1.0f), &runtime.GetTime(), &resumedAt));
    RunFrames(59, 1.0 / 60.0);
    EXPECT_EQ(resumedAt, -1);
    RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(resumedAt, 60);
}

namespace {

// Never returns, so it is still suspended when the test ends. If a wait of zero seconds completed
// without suspending, this loop would never let StartRoutine return.
Task<> CountEveryZeroWait(int* passes) {
    while (true) {
        ++*passes;
        co_await WaitForSeconds(0.0f);
    }
}

}  // namespace

TEST_F(Routines, LoopOfZeroWaitsRunsOncePerFrameInsteadOfSpinning) {
    int passes = 0;
    scheduler.StartRoutine(CountEveryZeroWait(&passes));
    EXPECT_EQ(passes, 1);  // runs at once up to its first wait
    RunFrames(3);
    EXPECT_EQ(passes, 4);
}

namespace {

Task<int> AnswerLater(int value, int* alive) {
    Alive guard(alive);
    co_await WaitForNextFrame();
    co_return value;
}

// The text is taken by value so that the coroutine's frame owns it until the throw one frame
// later.
Task<int> FailLater(std::string message) {
    co_await WaitForNextFrame();
    throw std::runtime_error(message);
}

// Awaits three tasks in turn, each one frame long. A task starts in the same pass in which the one
// before it finishes, so the chain takes three frames and no more.
Task<> SumAnswers(int* result, std::string* failure, int* alive) {
    const int a = co_await AnswerLater(40, alive);
    const int b = co_await AnswerLater(2, alive);
    *result = a + b;
    try {
        co_await FailLater("no answer");
    } catch (const std::runtime_error& error) {
        *failure = error.what();
    }
}

Task<> AwaitEmptyTask(std::string* failure) {
    try {
        co_await Task<>();
    } catch (const std::logic_error& error) {
        *failure = error.what();
    }
}

}  // namespace

TEST_F(Routines, AwaitedTasksHandTheirResultsAndExceptionsToTheAwaiter) {
    int result = 0;
    int alive = 0;
    std::string failure;
    RoutineHandle handle = scheduler.StartRoutine(SumAnswers(&result, &failure, &alive));
    EXPECT_EQ(alive, 1);
    // Frame 1 delivers 40 and starts the second answer. Frame 2 delivers 2, stores 42 and starts
    // FailLater. Frame 3 rethrows its exception at the co_await, where the routine catches it and
    // ends.
    RunFrames(1);
    EXPECT_EQ(result, 0);  // the second answer is still one frame away
    RunFrames(1);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(failure.empty());
    RunFrames(1);
    EXPECT_EQ(failure, "no answer");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(Routines, AwaitingAnEmptyTaskThrowsInsteadOfCrashing) {
    std::string failure;
    // Nothing in this routine suspends, so the message is written before StartRoutine returns and
    // no frame is needed.
    scheduler.StartRoutine(AwaitEmptyTask(&failure));
    EXPECT_EQ(failure, "awaited an empty task");
}

namespace {

Task<> ThrowAfterAFrame() {
    co_await WaitForNextFrame();
    throw std::runtime_error("broken routine");
}

}  // namespace

TEST_F(Routines, ExceptionLeavingARoutineEndsOnlyThatRoutine) {
    bool otherDone = false;
    RoutineHandle failing = scheduler.StartRoutine(ThrowAfterAFrame());
    scheduler.StartRoutine(MarkAfter(WaitForSeconds(0.2f), &otherDone));
    // Frame 1 throws in the failing routine and frame 2 completes the other's 0.2 s wait. An
    // exception let out of the scheduler would leave RunFrame and cut the loop short.
    EXPECT_NO_THROW(RunFrames(2));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(otherDone);
}

namespace {

Task<> HoldAndMark(int* alive, bool* resumed) {
    Alive guard(alive);
    co_await WaitForSeconds(0.3f);
    *resumed = true;
}

// Holds a count of 2 together with the inner task's guard. Both levels set the same flag after the
// wait, so a flag that stays false shows that neither was resumed.
Task<> NestedHold(int* alive, bool* resumed) {
    Alive outer(alive);
    co_await HoldAndMark(alive, resumed);
    *resumed = true;
}

}  // namespace

TEST_F(Routines, OwnedRoutineStopsWithoutResumingWhenItsOwnerGoesAway) {
    struct Case {
        std::string name;
        std::function<void(GameObject& parent, GameObject& object, Owner& owner)> leave;
    };
    const std::vector<Case> cases{
        {"object deactivated", [](GameObject&, GameObject& o, Owner&) { o.SetActive(false); }},
        {"parent deactivated", [](GameObject& p, GameObject&, Owner&) { p.SetActive(false); }},
        {"component disabled", [](GameObject&, GameObject&, Owner& c) { c.SetEnabled(false); }},
        {"component destroyed", [](GameObject&, GameObject&, Owner& c) { c.Destroy(); }},
        {"object destroyed", [](GameObject&, GameObject& o, Owner&) { o.Destroy(); }},
    };
    for (const Case& c : cases) {
        GameObject& parent = scene.CreateGameObject("Parent");
        GameObject& object = scene.CreateGameObject("Object", &parent.GetTransform());
        Owner& owner = object.AddComponent<Owner>();
        int alive = 0;
        bool resumed = false;
        RoutineHandle handle = scheduler.StartRoutine(owner, NestedHold(&alive, &resumed));
        RunFrames(1);
        ASSERT_EQ(alive, 2) << c.name;
        c.leave(parent, object, owner);
        RunFrames(1);  // destruction takes effect at the end of this frame
        EXPECT_FALSE(handle.IsRunning()) << c.name;
        EXPECT_EQ(alive, 0) << c.name;
        // Half a second more, well past the 0.3 s wait, so a routine that was merely paused would
        // give itself away.
        RunFrames(5);
        EXPECT_FALSE(resumed) << c.name;
        // Empties the scene for the next case. Some cases have already destroyed the object or the
        // owner, so those references must not be used here; no case destroys the parent.
        parent.Destroy();
        RunFrames(1);
    }
}

TEST_F(Routines, RoutineWithoutOwnerOutlivesDeactivatedObjects) {
    GameObject& object = scene.CreateGameObject("Object");
    object.AddComponent<Owner>();
    int alive = 0;
    bool resumed = false;
    scheduler.StartRoutine(HoldAndMark(&alive, &resumed));
    object.SetActive(false);
    RunFrames(3);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, RoutineOfAnInactiveOwnerNeverRuns) {
    GameObject& object = scene.CreateGameObject("Object");
    Owner& owner = object.AddComponent<Owner>();
    object.SetActive(false);
    int alive = 0;
    bool resumed = false;
    RoutineHandle handle = scheduler.StartRoutine(owner, HoldAndMark(&alive, &resumed));
    // The routine is refused at the start, not put off: activating the object later does not bring
    // it back.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(alive, 0);
    object.SetActive(true);
    RunFrames(5);
    EXPECT_FALSE(resumed);
}

namespace {

Task<> DeactivateSelfThenWait(GameObject* self, std::vector<std::string>* steps) {
    steps->push_back("start");
    co_await WaitForNextFrame();
    // A coroutine may be destroyed only while it is suspended, and this one is running when its
    // owner goes inactive, so the stop has to wait for the next co_await.
    self->SetActive(false);
    steps->push_back("after deactivation");  // runs on to the next wait, as stopping is deferred
    co_await WaitForNextFrame();
    steps->push_back("resumed");
}

}  // namespace

TEST_F(Routines, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    GameObject& object = scene.CreateGameObject("Object");
    Owner& owner = object.AddComponent<Owner>();
    std::vector<std::string> steps;
    RoutineHandle handle = scheduler.StartRoutine(owner, DeactivateSelfThenWait(&object, &steps));
    RunFrames(1);
    EXPECT_FALSE(handle.IsRunning());
    object.SetActive(true);
    RunFrames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "after deactivation"}));
}

TEST_F(Routines, StoppingASuspendedRoutineDestroysItsWholeChainOnce) {
    int alive = 0;
    bool resumed = false;
    RoutineHandle handle = scheduler.StartRoutine(NestedHold(&alive, &resumed));
    EXPECT_EQ(alive, 2);
    scheduler.StopRoutine(handle);
    // Both levels are gone inside the call, with no frame run.
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(handle.IsRunning());
    scheduler.StopRoutine(handle);  // a second stop is harmless
    RunFrames(5);
    EXPECT_FALSE(resumed);
}

TEST_F(Routines, ShutdownDestroysSuspendedRoutines) {
    int alive = 0;
    bool resumed = false;
    {
        // A runtime of its own in an inner block, so the test can look at the counts after its
        // destructor has run. The guards still write to alive during that destruction, so alive is
        // declared outside.
        Runtime local;
        auto& localScheduler = local.AddModule(std::make_unique<CoroutineScheduler>(local));
        localScheduler.StartRoutine(NestedHold(&alive, &resumed));
        GameObject& object = local.CreateScene("Scene").CreateGameObject("Object");
        localScheduler.StartRoutine(object.AddComponent<Owner>(), NestedHold(&alive, &resumed));
        ASSERT_EQ(alive, 4);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(resumed);
}

namespace {

Task<> WaitForOther(RoutineHandle other, bool* done) {
    co_await other;
    *done = true;
}

}  // namespace

TEST_F(Routines, AwaitingARoutineResumesWhenItEndsEitherWay) {
    int alive = 0;
    bool resumed = false;
    bool waiterOfFinished = false;
    bool waiterOfStopped = false;
    RoutineHandle finishing = scheduler.StartRoutine(HoldAndMark(&alive, &resumed));
    RoutineHandle stopped = scheduler.StartRoutine(NestedHold(&alive, &resumed));
    scheduler.StartRoutine(WaitForOther(finishing, &waiterOfFinished));
    scheduler.StartRoutine(WaitForOther(stopped, &waiterOfStopped));
    // Frame 1 leaves both routines waiting. After the stop, frame 2 resumes one waiter while the
    // finishing routine is at 0.2 s of its 0.3 s. That one ends in frame 3, and frame 4 leaves
    // room for its waiter.
    RunFrames(1);
    scheduler.StopRoutine(stopped);
    RunFrames(1);
    EXPECT_TRUE(waiterOfStopped);
    EXPECT_FALSE(waiterOfFinished);
    RunFrames(2);
    EXPECT_TRUE(waiterOfFinished);
}

namespace {

// Turns either outcome of an awaitable into one log line. The void case needs its own branch,
// because std::to_string could not be compiled without a value.
template <class T>
Task<> AwaitResult(Awaitable<T> awaitable, std::vector<std::string>* log) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await awaitable;
            log->push_back("done");
        } else {
            log->push_back("got " + std::to_string(co_await awaitable));
        }
    } catch (const std::exception& error) {
        log->push_back(std::string("failed: ") + error.what());
    }
}

}  // namespace

TEST_F(Routines, CompletionSourceResumesItsAwaitersInTheNextPass) {
    CompletionSource<int> source;
    std::vector<std::string> log;
    scheduler.StartRoutine(AwaitResult(source.GetAwaitable(), &log));
    scheduler.StartRoutine(AwaitResult(source.GetAwaitable(), &log));
    RunFrames(3);
    EXPECT_TRUE(log.empty());
    source.SetResult(7);
    EXPECT_TRUE(log.empty());  // resumed on the frame loop, not inside SetResult
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"got 7", "got 7"}));
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_THROW(source.SetResult(9), std::logic_error);
}

TEST_F(Routines, SettledCompletionSourceDoesNotSuspend) {
    CompletionSource<> source;
    source.SetResult();
    std::vector<std::string> log;
    scheduler.StartRoutine(AwaitResult(source.GetAwaitable(), &log));
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(Routines, FailedOrDroppedCompletionSourceFailsItsAwaiters) {
    std::vector<std::string> log;
    CompletionSource<int> failing;
    scheduler.StartRoutine(AwaitResult(failing.GetAwaitable(), &log));
    {
        // Goes out of scope while a routine still awaits it. Its destruction settles the awaitable
        // with an exception, so the routine is not left suspended for good.
        CompletionSource<int> dropped;
        scheduler.StartRoutine(AwaitResult(dropped.GetAwaitable(), &log));
    }
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("no fill")));
    RunFrames(1);
    // The lines follow the order in which the routines were started: dropped was settled before
    // failing, yet its line comes second.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "failed: no fill", "failed: completion source dropped without a result"}));
}

TEST_F(Routines, FreeStartRoutineUsesTheOwnersRuntime) {
    GameObject& object = scene.CreateGameObject("Object");
    Owner& owner = object.AddComponent<Owner>();
    int alive = 0;
    bool resumed = false;
    RoutineHandle handle = StartRoutine(owner, HoldAndMark(&alive, &resumed));
    EXPECT_TRUE(handle.IsRunning());
    // Deactivation ends the routine within this call, whereas destroying an owner takes effect at
    // the end of a frame.
    object.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(alive, 0);
}
