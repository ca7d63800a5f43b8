/*
 * Feeds presses, moves and releases into a small UI scene and checks which objects get which
 * pointer events, in what order and at what coordinates. PointerLog components append what they
 * receive to a vector owned by the test, and Names cuts that vector down to "object:event"
 * strings, so one comparison covers both routing and order. Button tests count onClick calls,
 * alone or beside such a log. Results are read after ui.Frame(), or straight after ui.Tap(), which
 * needs no further frame here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace Engine;
using testing::ElementsAre;
using UiTest::UiTestScene;

namespace {

/// One delivered event as the handler saw it.
struct Received {
    std::string what;  // "<object>:<event>"
    Vector2 position;
    Vector2 delta;
    // Stays at the point of the press while position moves on, so a handler can measure the whole
    // drag.
    Vector2 pressPosition;
};

/// Logs every pointer event it gets into a shared list.
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    explicit PointerLog(std::vector<Received>* sink) : sink_(sink) {}
    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
    void OnDrag(PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Add("end", e); }

  private:
    // Copies the values out at delivery, so later changes to the event object cannot alter the
    // log. The name is that of the object holding this component, not of the object that was hit,
    // which lets loggers sharing one sink be told apart.
    void Add(const char* what, const PointerEventData& e) {
        sink_->push_back(
            {GetGameObject().GetName() + ":" + what, e.position, e.delta, e.pressPosition});
    }
    // Not owned. The vector must live as long as this component can still receive events, so it is
    // declared before the scene wherever a logger is used.
    std::vector<Received>* sink_;
};

// Drops the coordinates, leaving the order and receiver of the events to compare.
std::vector<std::string> Names(const std::vector<Received>& log) {
    std::vector<std::string> names;
    for (const Received& r : log) names.push_back(r.what);
    return names;
}

/// Two overlapping targets: Back (0..300 x 0..300) drawn first, Front (100..400 x 100..400)
/// drawn over it, each with a logger; taps land at (200, 200) where both overlap.
struct OverlapFixture {
    std::vector<Received> log;  // outlives the scene's loggers
    // Must stay between log and the images: members are initialised in declaration order, so the
    // scene exists before AddImage runs on it, and they are destroyed in reverse, so the scene
    // goes before the log.
    UiTestScene ui;
    Image& back = ui.AddImage("Back", ui.CanvasRect(), 0, 0, 300, 300);
    Image& front = ui.AddImage("Front", ui.CanvasRect(), 100, 100, 300, 300);

    OverlapFixture() {
        back.GetGameObject().AddComponent<PointerLog>(&log);
        front.GetGameObject().AddComponent<PointerLog>(&log);
    }
};

}  // namespace

// Makes one change to the overlap scene per case and expects the whole tap on a single object. The
// full list is compared, so an event that also reached the other target would fail the case.
TEST(EventSystem, TapGoesToTheTopmostTargetThatTakesIt) {
    struct RoutingCase {
        const char* name;
        std::function<void(OverlapFixture&)> arrange;
        std::vector<std::string> expected;
    };
    const RoutingCase cases[] = {
        {"topmost wins", [](OverlapFixture&) {}, {"Front:down", "Front:up", "Front:click"}},
        {"front not a raycast target",
         [](OverlapFixture& f) { f.front.raycastTarget = false; },
         {"Back:down", "Back:up", "Back:click"}},
        {"front under a group that blocks nothing",
         [](OverlapFixture& f) {
             auto& group = RectTransform::Create(f.ui.scene, "Group", &f.ui.CanvasRect());
             // Anchors from 0 to 1 with a zero size delta give the group the size of its parent
             // canvas.
             group.SetAnchors({0, 0}, {1, 1});
             group.SetSizeDelta({0, 0});
             group.GetGameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
             // Front has to stay over (200, 200) after the move. If it slid away, Back would take
             // the tap whatever the group's setting.
             f.front.GetTransform().SetParent(&group, true);
         },
         {"Back:down", "Back:up", "Back:click"}},
        {"front drawn first by sibling order",
         [](OverlapFixture& f) { f.back.GetTransform().SetAsLastSibling(); },
         {"Back:down", "Back:up", "Back:click"}},
        {"front inactive",
         [](OverlapFixture& f) { f.front.GetGameObject().SetActive(false); },
         {"Back:down", "Back:up", "Back:click"}},
        {"front on a canvas sorted below",
         [](OverlapFixture& f) {
             Canvas& low = UiTestScene::MakeCanvas(f.ui.scene, "Low", 540, 960);
             // Front is still the later addition, but its canvas now sorts under the one holding
             // Back, and canvas order decides first.
             low.sortingOrder = -1;
             f.front.GetTransform().SetParent(low.GetRectTransform(), true);
         },
         {"Back:down", "Back:up", "Back:click"}},
        {"back on a canvas sorted above",
         [](OverlapFixture& f) {
             Canvas& high = UiTestScene::MakeCanvas(f.ui.scene, "High", 540, 960);
             // The reverse of the case above: Back is lifted over Front by its canvas, although it
             // was added first.
             high.sortingOrder = 5;
             f.back.GetTransform().SetParent(high.GetRectTransform(), true);
         },
         {"Back:down", "Back:up", "Back:click"}},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, because arrange changes it for good and the log has to
        // start empty.
        OverlapFixture f;
        c.arrange(f);
        f.ui.Tap({200, 200});
        EXPECT_EQ(Names(f.log), c.expected);
    }
}

TEST(EventSystem, HandlerOnAParentReceivesHitsOnItsChildren) {
    std::vector<Received> log;
    UiTestScene ui;
    Image& panel = ui.AddImage("Panel", ui.CanvasRect(), 0, 0, 300, 300);
    panel.GetGameObject().AddComponent<PointerLog>(&log);
    // Has no handler of its own. The tap at (30, 30) hits this icon, which spans 10 to 60 both
    // ways, and the events go up to the panel's logger.
    ui.AddImage("Icon", panel.GetTransform(), 10, 10, 50, 50);
    ui.Tap({30, 30});
    EXPECT_THAT(Names(log), ElementsAre("Panel:down", "Panel:up", "Panel:click"));
}

TEST(EventSystem, ButtonsClickOnlyWhenInteractable) {
    struct ButtonCase {
        const char* name;
        bool buttonInteractable;
        bool groupInteractable;
        bool buttonEnabled;
        int expectedClicks;
        // Events on the full-screen image behind the button; empty when the button takes the tap
        // itself.
        std::vector<std::string> expectedBehind;
    };
    const ButtonCase cases[] = {
        {"interactable", true, true, true, 1, {}},
        {"switched off: the press passes to what is behind",
         false,
         true,
         true,
         0,
         {"Behind:down", "Behind:up", "Behind:click"}},
        {"group switched off", true, false, true, 0, {"Behind:down", "Behind:up", "Behind:click"}},
        {"component disabled", true, true, false, 0, {"Behind:down", "Behind:up", "Behind:click"}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Received> log;
        UiTestScene ui;
        // Added before the window, so it is drawn under the button and catches a tap the button
        // does not take.
        Image& behind = ui.AddImage("Behind", ui.CanvasRect(), 0, 0, 540, 960);
        behind.GetGameObject().AddComponent<PointerLog>(&log);
        auto& groupRect = RectTransform::Create(ui.scene, "Window", &ui.CanvasRect());
        groupRect.GetGameObject().AddComponent<CanvasGroup>().interactable = c.groupInteractable;
        // Spans 100 to 300 across and 100 to 180 up from the window's lower-left corner, so the
        // tap at offset (150, 140) hits the button although it lies outside the 100 x 100 window.
        Image& face = ui.AddImage("Button", groupRect, 100, 100, 200, 80);
        Button& button = face.GetGameObject().AddComponent<Button>();
        button.interactable = c.buttonInteractable;
        button.SetEnabled(c.buttonEnabled);
        int clicks = 0;
        button.onClick.Add([&clicks] { ++clicks; });
        // The window's rect is centred and 100 x 100 by default: place the button by world pixels.
        ui.Tap(Vector2(groupRect.GetWorldRect().x + 150, groupRect.GetWorldRect().y + 140));
        EXPECT_EQ(clicks, c.expectedClicks);
        EXPECT_EQ(Names(log), c.expectedBehind);
    }
}

TEST(EventSystem, ReleaseAwayFromThePressedButtonGivesNoClick) {
    UiTestScene ui;
    Button& button = ui.AddImage("Button", ui.CanvasRect(), 0, 0, 100, 100)
                         .GetGameObject()
                         .AddComponent<Button>();
    Button& other = ui.AddImage("Other", ui.CanvasRect(), 200, 0, 100, 100)
                        .GetGameObject()
                        .AddComponent<Button>();
    // One counter for both buttons, so a click on either the pressed one or the one under the
    // release is noticed.
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    other.onClick.Add([&clicks] { ++clicks; });
    ui.Down({50, 50});
    // The press needs a frame of its own here, so that the pressed state can be seen before the
    // release clears it.
    ui.Frame();
    EXPECT_TRUE(button.IsPressed());
    ui.Move({250, 50});
    ui.Up({250, 50});
    ui.Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
}

TEST(EventSystem, PressedButtonShowsThePressedTintUntilReleased) {
    UiTestScene ui;
    Image& face = ui.AddImage("Button", ui.CanvasRect(), 0, 0, 100, 100);
    Button& button = face.GetGameObject().AddComponent<Button>();
    ui.Down({50, 50});
    ui.Frame();
    EXPECT_EQ(face.GetTint(), button.pressedColor);
    // The tint must reach the draw list as well as the component. The image's own colour is left
    // at its default, so the drawn red is the tint's red.
    EXPECT_EQ(ui.drawList.items.at(0).color.r, button.pressedColor.r);
    ui.Up({50, 50});
    ui.Frame();
    EXPECT_EQ(face.GetTint(), button.normalColor);
}

TEST(EventSystem, DragArrivesAsBeginMovesAndEndInBottomLeftPixels) {
    std::vector<Received> log;
    UiTestScene ui;
    // Only the bottom half of the screen takes drags: a flipped y would miss it.
    Image& surface = ui.AddImage("Surface", ui.CanvasRect(), 0, 0, 540, 480);
    // Fully transparent, yet it still takes the pointer: a hit does not depend on the image's
    // alpha.
    surface.color = Color::Clear();
    surface.GetGameObject().AddComponent<PointerLog>(&log);

    // With y flipped on the 960 high screen, 900 would become 60 and fall inside the surface's 0
    // to 480, so the log would not stay empty.
    ui.Down({100, 900});  // top of the screen: nothing there
    ui.Move({200, 900});
    ui.Up({200, 900});
    ui.Frame();
    EXPECT_TRUE(log.empty());

    ui.Down({100, 100});
    ui.Move({104, 103});  // 5 pixels: still under the threshold
    ui.Frame();
    // 20 pixels from the press and past the threshold, so this single move gives both the begin
    // and the first drag.
    ui.Move({120, 100});
    ui.Frame();
    ui.Move({150, 200});
    ui.Up({150, 200});
    ui.Frame();

    // The move under the threshold sends nothing, the release sends up before end, and no click
    // follows a drag.
    ASSERT_THAT(Names(log), ElementsAre("Surface:down", "Surface:begin", "Surface:drag",
                                        "Surface:drag", "Surface:up", "Surface:end"));
    const Received& begin = log[1];
    // Begin reports the sample that crossed the threshold, not the point of the press.
    EXPECT_EQ(begin.position, Vector2(120, 100));
    EXPECT_EQ(begin.pressPosition, Vector2(100, 100));
    EXPECT_EQ(log[2].position, Vector2(120, 100));
    EXPECT_EQ(log[2].delta, Vector2(16, -3));  // from the sample before, under the threshold
    EXPECT_EQ(log[3].position, Vector2(150, 200));
    // From (120, 100) to (150, 200), the previous sample to this one.
    EXPECT_EQ(log[3].delta, Vector2(30, 100));
    EXPECT_EQ(log[5].position, Vector2(150, 200));
    EXPECT_EQ(log[5].pressPosition, Vector2(100, 100));
}

// The button takes the press, but the drag goes to the nearest object above it that handles drags.
// That is why the list logs begin, drag and end but neither down nor up.
TEST(EventSystem, DragStartingOnAButtonGoesToTheDraggableParentAndCancelsTheClick) {
    std::vector<Received> log;
    UiTestScene ui;
    Image& list = ui.AddImage("List", ui.CanvasRect(), 0, 0, 540, 960);
    list.GetGameObject().AddComponent<PointerLog>(&log);
    Image& row = ui.AddImage("Row", list.GetTransform(), 0, 0, 540, 100);
    Button& button = row.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });

    ui.Down({50, 50});
    // 30 pixels up, enough to start a drag but still inside the 100 high row. The release is
    // therefore over the button, and only the drag can have cancelled the click.
    ui.Move({50, 80});
    ui.Up({50, 80});
    ui.Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_THAT(Names(log), ElementsAre("List:begin", "List:drag", "List:end"));
}

TEST(EventSystem, TargetDestroyedMidDragGetsNothingMore) {
    std::vector<Received> log;
    UiTestScene ui;
    Image& surface = ui.AddImage("Surface", ui.CanvasRect(), 0, 0, 540, 960);
    surface.GetGameObject().AddComponent<PointerLog>(&log);
    ui.Down({100, 100});
    ui.Move({150, 100});
    ui.Frame();
    // Destroyed while it holds the drag. The later move and release must add nothing, not even an
    // up or end, and the surface reference must not be used from here on.
    surface.GetGameObject().Destroy();
    ui.Frame();
    ui.Move({200, 100});
    ui.Up({200, 100});
    ui.Frame();
    EXPECT_THAT(Names(log), ElementsAre("Surface:down", "Surface:begin", "Surface:drag"));
}

TEST(EventSystem, TwoFingersDragTheirOwnTargets) {
    std::vector<Received> log;
    UiTestScene ui;
    ui.AddImage("Left", ui.CanvasRect(), 0, 0, 270, 960)
        .GetGameObject()
        .AddComponent<PointerLog>(&log);
    ui.AddImage("Right", ui.CanvasRect(), 270, 0, 270, 960)
        .GetGameObject()
        .AddComponent<PointerLog>(&log);
    // The second argument tells the fingers apart. The targets meet at x = 270, so 100 and 400
    // fall on different ones, and each finger has its own press and drag.
    ui.Down({100, 100}, 1);
    ui.Down({400, 100}, 2);
    ui.Move({100, 150}, 1);
    ui.Move({400, 150}, 2);
    // The first finger's release ends only its own drag. Events are expected in the order of the
    // samples, so Left gets up and end before Right.
    ui.Up({100, 150}, 1);
    ui.Up({400, 150}, 2);
    ui.Frame();
    // A drag is never a click.
    EXPECT_THAT(Names(log),
                ElementsAre("Left:down", "Right:down", "Left:begin", "Left:drag", "Right:begin",
                            "Right:drag", "Left:up", "Left:end", "Right:up", "Right:end"));
}
