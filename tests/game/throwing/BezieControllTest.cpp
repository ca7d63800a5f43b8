/*
 * Drives the drag control with pointer events and checks the curves it raises. Positions are given
 * as shares of the screen, turned into pixels, and passed to begin, drag and end; a Recorder
 * subscribed to the three class-wide events keeps what comes out. Most expectations are worked out
 * by hand from the response sizes set in Tune, the others come from CurveForDrag. The class-wide
 * input lock is shared by all controls, so the fixture clears it before and after a test. The last
 * test sends the same kind of drag through a real UI scene instead of calling the handlers
 * directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/throwing/BezieControll.h"
#include "tests/engine/ui/UiTestScene.h"

using Bowling::BezieControll;
using Bowling::BezieCurve;
using Bowling::PointCoordinateAddiction;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float ScreenSize = 1000.0f;

// Holds a copy of the curve as it was when the event came, since the control may reshape its own
// later. The address is kept beside it only to tell whether two events carried the same object; it
// is compared and not read through.
struct Report {
    bool isAvailable = false;
    BezieCurve curve;
    const BezieCurve* instance = nullptr;
};

/// Records what the control raises; listeners leave with the recorder.
struct Recorder {
    // The counters and lists stand above the subscriptions, so they exist before a listener can
    // write to them and outlive the subscriptions on destruction.
    int dragStarts = 0;
    std::vector<Report> drags;
    std::vector<Report> shots;
    Engine::Subscription a = BezieControll::OnBallDragStart.Subscribe([this] { ++dragStarts; });
    Engine::Subscription b =
        BezieControll::OnBallDrag.Subscribe([this](bool ok, const BezieCurve& c) {
            drags.push_back({ok, c, &c});
        });
    Engine::Subscription c = BezieControll::OnShot.Subscribe([this](bool ok, const BezieCurve& c) {
        shots.push_back({ok, c, &c});
    });
};

PointCoordinateAddiction Response(float maxOffset) {
    PointCoordinateAddiction response;
    response.maxOffset = maxOffset;
    return response;
}

// Every response has its own size, so a response used for the wrong coordinate shows.
void Tune(BezieControll& control) {
    // The y parts 0.7 and 0.3 differ from zero so that a test can tell the untouched default curve
    // from a shaped one, whose offsets have a y of 0.
    control.bezieCurve = {{1.0f, 0.7f, 5.0f}, {0.5f, 0.3f, 10.0f}, 0.45f};
    // The two maxima are the drags, in shares of the screen, that count as full strength: 0.05 to
    // the side is 0.05 / 0.1 = 0.5, and 0.2 upwards is 0.2 / 0.4 = 0.5.
    control.maxXOffset = 0.1f;
    control.maxYOffset = 0.4f;
    control.minOffset = 0.01f;
    control.x2 = Response(1);
    control.z2 = Response(2);
    control.x3 = Response(3);
    control.z3 = Response(4);
    control.x2Angle = Response(5);
    control.z2Angle = Response(6);
    control.x3Angle = Response(7);
    control.z3Angle = Response(8);
}

class BezieControllTest : public testing::Test {
  protected:
    void SetUp() override {
        BezieControll::LockInput = false;  // a class-wide switch other suites may leave set
        runtime.GetScreen().width = static_cast<int>(ScreenSize);
        runtime.GetScreen().height = static_cast<int>(ScreenSize);
        Engine::GameObject& object = scene.CreateGameObject("Drag Surface");
        // The component is added and tuned between BeginConstruction and FinishConstruction, so
        // its fields are set by the time construction finishes.
        object.BeginConstruction();
        control = &object.AddComponent<BezieControll>();
        Tune(*control);
        object.FinishConstruction();
    }
    // One test ends with the lock still on. Clearing it here keeps it from silencing later tests,
    // among them the one below that does not use this fixture.
    void TearDown() override { BezieControll::LockInput = false; }

    // Turns a share of the screen into the pixels a pointer event carries: 0.05 becomes 50 on the
    // 1000-pixel screen. A test that changes the screen size has to fill in the position itself.
    static Engine::PointerEventData At(Vector2 screenUnits) {
        Engine::PointerEventData data;
        data.position = screenUnits * ScreenSize;
        return data;
    }
    void Begin(Vector2 p) {
        auto data = At(p);
        control->OnBeginDrag(data);
    }
    void Drag(Vector2 p) {
        auto data = At(p);
        control->OnDrag(data);
    }
    void End(Vector2 p) {
        auto data = At(p);
        control->OnEndDrag(data);
    }

    Engine::Runtime runtime;
    // Initialised from runtime, so it has to stay declared after it.
    Engine::Scene& scene = runtime.CreateScene("Test");
    BezieControll* control = nullptr;
    Recorder recorder;
};

void ExpectVector(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace

// The plain responses x2, z2, x3 and z3 are scaled by the sideways strength, the Angle ones by the
// vertical strength. For the first case the second point's x is 1 - 1 * 0.5 - 5 * 0.5 = -2 and its
// z is 5 + 2 * 0.5 + 6 * 0.5 = 9. The expected values below leave the sums written out so that the
// share of each response can be read off.
TEST_F(BezieControllTest, DragsBendTheDefaultCurveLikeASlingshot) {
    struct Case {
        const char* name;
        Vector2 drag;
        bool available;
        Vector3 second;
        Vector3 third;
    };
    const Case cases[] = {
        // kx = ky = 0.5, right: both x pushes to the left, both forward pushes add up.
        {"half right, half up",
         {0.05f, 0.2f},
         true,
         {1 - 0.5f - 2.5f, 0, 5 + 1 + 3},
         {0.5f - 1.5f - 3.5f, 0, 10 + 2 + 4}},
        // d.x clamped to -0.1: kx = 1, left moves the points right.
        {"far left", {-0.3f, 0.0f}, true, {1 + 1, 0, 5 + 2}, {0.5f + 3, 0, 10 + 4}},
        // A difference of zero counts as a drag to the right.
        {"straight up", {0.0f, 0.2f}, true, {1 - 2.5f, 0, 5 + 3}, {0.5f - 3.5f, 0, 10 + 4}},
        // The forward push ignores the sign of the vertical drag.
        {"straight down, clamped", {0.0f, -0.8f}, true, {1 - 5, 0, 5 + 6}, {0.5f - 7, 0, 10 + 8}},
        // Below the minimum the default curve goes out, all three components.
        {"too short", {0.005f, 0.005f}, false, {1.0f, 0.7f, 5.0f}, {0.5f, 0.3f, 10.0f}},
    };
    const Vector2 start{0.5f, 0.3f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder per case starts its counts at zero and unsubscribes at the end of the
        // pass; the fixture's own recorder keeps collecting beside it.
        Recorder seen;
        Begin(start);
        Drag(start + c.drag);
        End(start + c.drag);
        ASSERT_EQ(seen.dragStarts, 1);
        ASSERT_EQ(seen.drags.size(), 1u);
        ASSERT_EQ(seen.shots.size(), 1u);
        EXPECT_EQ(seen.drags[0].isAvailable, c.available);
        EXPECT_EQ(seen.shots[0].isAvailable, c.available);
        ExpectVector(seen.shots[0].curve.offsetForSecond, c.second, "second point");
        ExpectVector(seen.shots[0].curve.offsetForThird, c.third, "end point");
        // The end height comes through unchanged from the default curve, whether the drag was long
        // enough or not.
        EXPECT_FLOAT_EQ(seen.shots[0].curve.yOffsetEnd, 0.45f);
        EXPECT_EQ(seen.drags[0].instance, seen.shots[0].instance) << "one curve per drag";
        EXPECT_FALSE(control->IsDragStarted());
    }
}

TEST_F(BezieControllTest, EveryDragShapesANewCurveFromTheDefault) {
    const Vector2 start{0.5f, 0.3f};
    Begin(start);
    Drag(start + Vector2(0.1f, 0.4f));
    End(start + Vector2(0.1f, 0.4f));
    // Copied out of the vector because the second shot may move its elements. This full-strength
    // drag gives an end point x of 0.5 - 3 - 7 = -9.5.
    const BezieCurve first = recorder.shots.at(0).curve;
    Begin(start);
    // A drag of 0.001 is below the minimum of 0.01, so the default goes out. If the first drag had
    // bent the default itself, the end point would not be back at 0.5.
    Drag(start + Vector2(0.0f, 0.001f));
    End(start + Vector2(0.0f, 0.001f));
    ASSERT_EQ(recorder.shots.size(), 2u);
    EXPECT_NE(recorder.shots[0].instance, recorder.shots[1].instance);
    ExpectVector(recorder.shots[1].curve.offsetForThird, {0.5f, 0.3f, 10.0f}, "reset to default");
    EXPECT_NE(first.offsetForThird.x, recorder.shots[1].curve.offsetForThird.x);
}

// No OnDrag comes between begin and end, so the shot carries what OnBeginDrag set up: the default
// x of both points with y and z at zero. This differs from a drag that is too short, which sends
// the default curve with all its components.
TEST_F(BezieControllTest, AReleaseWithoutMovementThrowsTheCurvePreparedAtTheStart) {
    Begin({0.5f, 0.5f});
    End({0.5f, 0.5f});
    ASSERT_EQ(recorder.shots.size(), 1u);
    EXPECT_FALSE(recorder.shots[0].isAvailable);
    ExpectVector(recorder.shots[0].curve.offsetForSecond, {1.0f, 0.0f, 0.0f}, "second point");
    ExpectVector(recorder.shots[0].curve.offsetForThird, {0.5f, 0.0f, 0.0f}, "end point");
}

TEST_F(BezieControllTest, TheReleaseUsesTheUnclampedDragForItsFlag) {
    auto& tight = *control;
    // The drag is (0.4, 0.1). Clamped to (0.1, 0.1) its length is about 0.14, under the 0.2 set
    // here; unclamped it is about 0.41, over it. The drag event and the shot therefore disagree on
    // the flag.
    tight.minOffset = 0.2f;
    // Clamped to (0.1, 0.1) the drag is shorter than the minimum, unclamped it is not.
    Begin({0.2f, 0.2f});
    Drag({0.6f, 0.3f});
    End({0.6f, 0.3f});
    ASSERT_EQ(recorder.shots.size(), 1u);
    EXPECT_FALSE(recorder.drags[0].isAvailable);
    EXPECT_TRUE(recorder.shots[0].isAvailable);
}

// The lock is on before the drag begins and stays on, so no state may be left behind either: no
// started drag and no current curve.
TEST_F(BezieControllTest, TheLockSilencesEveryEventAndChangesNothing) {
    BezieControll::LockInput = true;
    Begin({0.5f, 0.5f});
    Drag({0.6f, 0.8f});
    End({0.6f, 0.8f});
    EXPECT_EQ(recorder.dragStarts, 0);
    EXPECT_TRUE(recorder.drags.empty());
    EXPECT_TRUE(recorder.shots.empty());
    EXPECT_FALSE(control->IsDragStarted());
    EXPECT_EQ(control->GetCurrentBezieCurve(), nullptr);
}

// The lock drops the release but does not cancel the drag, so the control still counts it as
// started. The next release after the unlock ends it and throws.
TEST_F(BezieControllTest, ADragLockedMidwayStaysStartedAndItsReleaseIsIgnored) {
    Begin({0.5f, 0.5f});
    BezieControll::LockInput = true;
    End({0.6f, 0.8f});
    EXPECT_TRUE(recorder.shots.empty());
    EXPECT_TRUE(control->IsDragStarted());
    BezieControll::LockInput = false;
    End({0.6f, 0.8f});
    EXPECT_EQ(recorder.shots.size(), 1u);
}

TEST_F(BezieControllTest, ADragBegunWhileLockedStartsWhereThePointerIsOnceUnlocked) {
    BezieControll::LockInput = true;
    Begin({0.5f, 0.5f});
    Drag({0.5f, 0.4f});
    EXPECT_TRUE(recorder.drags.empty()) << "nothing is drawn while locked";

    BezieControll::LockInput = false;
    // From the locked start at (0.5, 0.5) this would be a drag of (-0.2, -0.2), well over the
    // minimum. The false flag below shows that the start was moved to this position, which makes
    // the offset zero.
    Drag({0.3f, 0.3f});
    ASSERT_EQ(recorder.dragStarts, 1) << "the drag starts at its first movement after the unlock";
    ASSERT_EQ(recorder.drags.size(), 1u);
    EXPECT_FALSE(recorder.drags[0].isAvailable) << "measured from where the pointer was then";

    const Vector2 drag{0.05f, -0.2f};
    Drag(Vector2(0.3f, 0.3f) + drag);
    End(Vector2(0.3f, 0.3f) + drag);
    ASSERT_EQ(recorder.shots.size(), 1u) << "its release throws";
    bool available = false;
    // The same drag vector is given to CurveForDrag directly, so the check holds for the new start
    // point without repeating the arithmetic.
    const BezieCurve expected = control->CurveForDrag(drag, available);
    ExpectVector(recorder.shots[0].curve.offsetForSecond, expected.offsetForSecond, "second");
    ExpectVector(recorder.shots[0].curve.offsetForThird, expected.offsetForThird, "third");
    EXPECT_EQ(recorder.shots[0].curve.offsetForSecond, recorder.drags.back().curve.offsetForSecond)
        << "the throw is what the preview showed";
}

// A release while locked still has to forget the waiting drag; otherwise the movement after the
// unlock would start a drag with no pointer held down.
TEST_F(BezieControllTest, AReleasedLockedDragLeavesNothingToStartLater) {
    BezieControll::LockInput = true;
    Begin({0.5f, 0.5f});
    End({0.5f, 0.4f});
    BezieControll::LockInput = false;
    Drag({0.3f, 0.3f});
    EXPECT_EQ(recorder.dragStarts, 0);
    EXPECT_TRUE(recorder.drags.empty());
}

TEST_F(BezieControllTest, EachDragReadsTheScreenSizeWhenItBegins) {
    // Set after SetUp has built the control at 1000 by 1000, so a size remembered from
    // construction would show. The 100 pixels would then count as 0.1, full strength, and put the
    // second point's x at 0 instead of 0.5.
    runtime.GetScreen().width = 2000;
    runtime.GetScreen().height = 500;
    Engine::PointerEventData data;
    data.position = {1000.0f, 250.0f};
    control->OnBeginDrag(data);
    EXPECT_EQ(control->GetResolution(), Vector2(2000.0f, 500.0f));
    data.position = {1100.0f, 250.0f};
    control->OnDrag(data);
    ASSERT_EQ(recorder.drags.size(), 1u);
    bool available = false;
    // 100 pixels of a 2000-pixel-wide window are a twentieth of the screen.
    const BezieCurve expected = control->CurveForDrag({0.05f, 0.0f}, available);
    ExpectVector(recorder.drags[0].curve.offsetForSecond, expected.offsetForSecond, "second");
}

TEST(BezieControllSurface, PointerSamplesOnAFullScreenImageReachTheControl) {
    UiTest::UiTestScene ui(540, 960);
    Engine::Image& surface = ui.AddImage("Drag Surface", ui.CanvasRect(), 0, 0, 540, 960);
    surface.GetGameObject().BeginConstruction();
    // Placed on the object that has the image, so pointer events that hit the full-screen picture
    // are delivered to the control.
    auto& control = surface.GetGameObject().AddComponent<BezieControll>();
    Tune(control);
    surface.GetGameObject().FinishConstruction();
    Recorder seen;
    // The drag starts where the pointer passes the event system's threshold.
    ui.Down({270, 200});
    ui.Frame();
    // Moving 20 pixels gets past the threshold and makes (270, 220) the drag start. Those 20
    // pixels are not part of the drag.
    ui.Move({270, 220});
    ui.Frame();
    // On the 540 by 960 canvas, 27 / 540 = 0.05 and 192 / 960 = 0.2. That is the half right, half
    // up drag of the slingshot table, so the same end point is expected.
    ui.Move({270 + 27, 220 + 192});  // (0.05, 0.2) screen units from the drag start
    ui.Frame();
    ui.Up({270 + 27, 220 + 192});
    ui.Frame();
    ASSERT_EQ(seen.dragStarts, 1);
    ASSERT_EQ(seen.shots.size(), 1u);
    EXPECT_TRUE(seen.shots[0].isAvailable);
    ExpectVector(seen.shots[0].curve.offsetForThird, {0.5f - 1.5f - 3.5f, 0, 10 + 2 + 4},
                 "end point");
}
