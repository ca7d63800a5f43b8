/*
 * Plays animator states through an awaitable inside a real runtime and measures how long the wait
 * lasts in engine time; the remaining tests cover re-parenting and switching objects through their
 * transforms. A recording coroutine turns the outcome into either an end time or an error text,
 * and a helper runs frames until one of them appears. The states and clips are built in code, so
 * their names and lengths are known exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/routines/CoroutineScheduler.h"
#include "library/common/ViewExtensions.h"

using namespace Engine;
using TorvaneCommon::Common::ViewExtensions;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Two clips serve three states. Idle and Open carry the names of their clips, while Show plays the
// Open clip and so has none under its own name.
std::shared_ptr<AnimatorController> WindowController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip idle;
    idle.name = "Idle";
    idle.loop = true;
    AnimationClip open;
    open.name = "Open";
    // Half a second is 30 frames at the frame length used here; the expected waits are derived
    // from it.
    open.length = 0.5f;
    controller->clips = {idle, open};
    AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "Idle";
    AnimatorState idleState;
    idleState.name = "Idle";
    idleState.clip = "Idle";
    AnimatorState openState;
    openState.name = "Open";
    openState.clip = "Open";
    // A state whose clip carries another name: the wait looks the clip up by the state's name.
    AnimatorState showState;
    showState.name = "Show";
    showState.clip = "Open";
    layer.states = {idleState, openState, showState};
    // The layer is copied into the controller, so its states have to be filled in before this
    // line.
    controller->layers.push_back(layer);
    return controller;
}

class PlayAwaitableTest : public ::testing::Test {
  protected:
    PlayAwaitableTest() {
        animator.SetController(WindowController());
        // One frame lets the animator run with its new controller before a test asks for another
        // state.
        runtime.RunFrame(Frame);
    }

    // The name is taken by value because it must live in the coroutine's own frame; a reference
    // could outlive the caller's string once the routine is suspended.
    Task<> PlayAndRecord(std::string state) {
        try {
            co_await ViewExtensions::PlayAwaitable(animator, std::move(state));
            finishedAt = runtime.GetTime().RealTime();
        } catch (const std::exception& error) {
            // Errors end here as text instead of reaching the scheduler, and finishedAt stays
            // empty, so a test can tell failure from success.
            failure = error.what();
        }
    }
    // Real seconds from the start of the wait to its end, or nothing if it has not ended.
    std::optional<double> RunUntilDone(const std::string& state, int maxFrames) {
        // Meant for one call per fixture: finishedAt and failure are not cleared, so a second call
        // would find the old result and run no frames.
        const double start = runtime.GetTime().RealTime();
        scheduler.StartRoutine(PlayAndRecord(state));
        for (int i = 0; i < maxFrames && !finishedAt && failure.empty(); ++i)
            runtime.RunFrame(Frame);
        // Both an error and running out of frames give nothing; a test looks at `failure` to tell
        // them apart.
        if (!finishedAt) return std::nullopt;
        return *finishedAt - start;
    }

    Runtime runtime;
    CoroutineScheduler& scheduler =
        runtime.AddModule(std::make_unique<CoroutineScheduler>(runtime));
    Scene& scene = runtime.CreateScene("Test");
    Animator& animator = scene.CreateGameObject("DailyWindow").AddComponent<Animator>();
    std::optional<double> finishedAt;
    std::string failure;
};

}  // namespace

TEST_F(PlayAwaitableTest, PlaysTheStateAndEndsAfterTheClipLength) {
    const auto waited = RunUntilDone("Open", 120);
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Open");
    ASSERT_TRUE(waited.has_value());
    // The end can only be noticed on a frame, so the wait may overshoot by up to two frames. The
    // small allowance below 0.5 covers rounding in the summed frame times.
    EXPECT_GE(*waited, 0.5 - 1e-6);
    EXPECT_LT(*waited, 0.5 + 2 * Frame);
    EXPECT_TRUE(failure.empty());
}

TEST_F(PlayAwaitableTest, WaitScalesWithTheAnimatorSpeed) {
    animator.speed = 2.0f;
    const auto waited = RunUntilDone("Open", 240);
    ASSERT_TRUE(waited.has_value());
    EXPECT_GE(*waited, 1.0 - 1e-6);
    EXPECT_LT(*waited, 1.0 + 2 * Frame);
}

TEST_F(PlayAwaitableTest, StateWithoutAClipOfItsNameFailsBeforeWaiting) {
    // Started directly instead of through RunUntilDone, which would run frames. Show is a valid
    // state, so the error comes from the missing clip name alone.
    scheduler.StartRoutine(PlayAndRecord("Show"));
    // Started routines run at once up to their first wait: no frame has passed.
    EXPECT_EQ(failure, "Not found clip : Show in animator : DailyWindow");
    EXPECT_FALSE(finishedAt.has_value());
}

TEST(ViewExtensions, SetParentWithResetPositionClearsTheLocalPose) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    Transform& parent = scene.CreateGameObject("Slot").GetTransform();
    // Parent and item both start with an unusual position, rotation and scale, so a part of the
    // local pose that is not reset shows up in the checks.
    parent.SetPosition({5.0f, 1.0f, 0.0f});
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    Transform& item = scene.CreateGameObject("Item").GetTransform();
    item.SetPosition({-3.0f, 4.0f, 7.0f});
    item.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    item.SetLocalScale({0.5f, 3.0f, 1.0f});

    ViewExtensions::SetParentWithResetPosition(item, &parent);

    EXPECT_EQ(item.GetParent(), &parent);
    EXPECT_EQ(item.GetLocalPosition(), Vector3(0.0f));
    EXPECT_EQ(item.GetLocalScale(), Vector3(1.0f));
    EXPECT_EQ(item.GetLocalRotation(), Math::Identity());
    // With a zero local position the item sits exactly where its parent is, so its world x is the
    // parent's 5.
    EXPECT_NEAR(item.GetPosition().x, 5.0f, 1e-5f);
}

TEST(ViewExtensions, SetActiveSwitchesTheTransformsObject) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& object = scene.CreateGameObject("Badge");
    ViewExtensions::SetActive(object.GetTransform(), false);
    EXPECT_FALSE(object.IsActiveSelf());
    ViewExtensions::SetActive(object.GetTransform(), true);
    EXPECT_TRUE(object.IsActiveSelf());
}
