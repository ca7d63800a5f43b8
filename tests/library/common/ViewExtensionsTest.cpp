#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "library/common/ViewExtensions.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using TorvaneCommon::Common::ViewExtensions;

namespace {

constexpr double Frame = 1.0 / 60.0;

std::shared_ptr<AnimatorController> WindowController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip idle;
    idle.name = "Idle";
    idle.loop = true;
    AnimationClip open;
    open.name = "Open";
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
    controller->layers.push_back(layer);
    return controller;
}

class PlayAwaitableTest : public ::testing::Test {
  protected:
    PlayAwaitableTest() {
        animator.SetController(WindowController());
        runtime.RunFrame(Frame);
    }

    Task<> PlayAndRecord(std::string state) {
        try {
            co_await ViewExtensions::PlayAwaitable(animator, std::move(state));
            finishedAt = runtime.GetTime().RealTime();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    // Real seconds from the start of the wait to its end, or nothing if it has not ended.
    std::optional<double> RunUntilDone(const std::string& state, int maxFrames) {
        const double start = runtime.GetTime().RealTime();
        scheduler.StartRoutine(PlayAndRecord(state));
        for (int i = 0; i < maxFrames && !finishedAt && failure.empty(); ++i)
            runtime.RunFrame(Frame);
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
    scheduler.StartRoutine(PlayAndRecord("Show"));
    // Started routines run at once up to their first wait: no frame has passed.
    EXPECT_EQ(failure, "Not found clip : Show in animator : DailyWindow");
    EXPECT_FALSE(finishedAt.has_value());
}

TEST(ViewExtensions, SetParentWithResetPositionClearsTheLocalPose) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    Transform& parent = scene.CreateGameObject("Slot").GetTransform();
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

namespace {

// A 300 x 300 scroll view at (100, 100) on a canvas: the viewport fills it, the content hangs
// from the viewport's top and stacks rows of 100, 10 apart.
struct ScrollList {
    UiTest::UiTestScene ui;
    Image& view = ui.AddImage("Scroll View", ui.CanvasRect(), 100, 100, 300, 300);
    RectTransform& viewport = RectTransform::Create(ui.scene, "Viewport", &view.GetTransform());
    RectTransform& content = RectTransform::Create(ui.scene, "Content", &viewport);
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();

    ScrollList() {
        viewport.SetAnchors({0, 0}, {1, 1});
        viewport.SetSizeDelta({0, 0});
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        content.GetGameObject().AddComponent<VerticalLayoutGroup>().spacing = 10;
        content.GetGameObject().AddComponent<ContentSizeFitter>();
        scroll.content = &content;
        scroll.viewport = &viewport;
    }
    RectTransform& AddRow(int index) {
        auto& row = RectTransform::Create(ui.scene, "Row " + std::to_string(index), &content);
        row.SetSizeDelta({50, 100});
        return row;
    }
};

}  // namespace

TEST(ViewExtensions, FitIntoViewLaysOutFreshRowsAndNegatesViewportPlusChild) {
    ScrollList list;
    RectTransform* rows[5];
    for (int i = 0; i < 5; ++i) rows[i] = &list.AddRow(i);
    // No layout pass has run since the rows were added: the call must place them itself.
    // The viewport's centre sits at (150, 150) from the view's lower-left pivot; row 3's centre
    // hangs 3 × 110 + 50 below the content's top edge, centred across it.
    const Vector2 fitted = ViewExtensions::FitIntoView(list.scroll, *rows[3]);
    EXPECT_NEAR(fitted.x, -150.0f, 1e-3f);
    EXPECT_NEAR(fitted.y, -(150.0f - 380.0f), 1e-3f);

    // Local positions only: where the content has been scrolled to does not change the answer.
    list.content.SetAnchoredPosition(fitted);
    const Vector2 again = ViewExtensions::FitIntoView(list.scroll, *rows[3]);
    EXPECT_NEAR(again.x, fitted.x, 1e-3f);
    EXPECT_NEAR(again.y, fitted.y, 1e-3f);
}

TEST(ViewExtensions, FitIntoViewWithoutAViewportCountsOnlyTheChild) {
    ScrollList list;
    list.scroll.viewport = nullptr;
    RectTransform& first = list.AddRow(0);
    const Vector2 fitted = ViewExtensions::FitIntoView(list.scroll, first);
    EXPECT_NEAR(fitted.x, 0.0f, 1e-3f);
    EXPECT_NEAR(fitted.y, 50.0f, 1e-3f);
}
