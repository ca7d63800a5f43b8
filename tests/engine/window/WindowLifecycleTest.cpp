/*
 * Checks how window focus and minimise events turn into focus and pause changes, and how a script
 * can play such events in a run without a window. The first test drives WindowLifecycle directly.
 * The second covers the text format of the script, and the third installs a parsed script as a
 * runtime module. From there the changes must reach both a component's callbacks and the runtime's
 * own focus event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/window/WindowEventScript.h"
#include "engine/window/WindowLifecycle.h"

using Engine::WindowEventScript;
using Engine::WindowLifecycle;
using Event = WindowLifecycle::WindowEvent;
using Kind = WindowLifecycle::Change::Kind;

namespace {

/// Writes down the focus and pause calls it gets, in order.
class Listener : public Engine::Component {
  public:
    // Must point at a list before the first change arrives, since the callbacks use it without a
    // check.
    std::vector<std::string>* heard = nullptr;
    void OnApplicationFocus(bool focused) override { heard->push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
};

}  // namespace

TEST(WindowLifecycle, EachChangeOfFocusOrPauseIsToldOnce) {
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::vector<WindowLifecycle::Change> changes;
    };
    const Case cases[] = {
        {"the first focus report counts", {Event::FocusGained}, {{Kind::Focus, true}}},
        {"lost twice, told once",
         {Event::FocusGained, Event::FocusLost, Event::FocusLost, Event::FocusGained},
         {{Kind::Focus, true}, {Kind::Focus, false}, {Kind::Focus, true}}},
        {"minimised and restored",
         {Event::FocusLost, Event::Minimized, Event::Restored, Event::FocusGained},
         {{Kind::Focus, false}, {Kind::Pause, true}, {Kind::Pause, false}, {Kind::Focus, true}}},
        {"a restore after a maximise pauses nothing", {Event::Restored}, {}},
        {"minimised twice",
         {Event::Minimized, Event::Minimized, Event::Restored, Event::Restored},
         {{Kind::Pause, true}, {Kind::Pause, false}}},
    };
    for (const Case& c : cases) {
        // A new object for each case, because it remembers the last focus and pause state.
        WindowLifecycle lifecycle;
        std::vector<WindowLifecycle::Change> changes;
        for (Event event : c.events) {
            // An event that changes nothing returns an empty result, so repeats leave no entry in
            // the list.
            if (auto change = lifecycle.On(event)) changes.push_back(*change);
        }
        EXPECT_EQ(changes, c.changes) << c.name;
    }
}

TEST(WindowEventScript, ReadsFramesAndEventsAndRefusesAnythingElse) {
    std::string problem;
    // The steps are written out of order on purpose: 30 must come first afterwards and 120 last.
    const auto steps = WindowEventScript::Parse(
        "120:restored,30:focus-lost,60:minimised,90:focus-gained", problem);
    ASSERT_TRUE(steps.has_value()) << problem;
    ASSERT_EQ(steps->size(), 4u);
    EXPECT_EQ((*steps)[0].frame, 30) << "in frame order";
    EXPECT_EQ((*steps)[0].event, Event::FocusLost);
    EXPECT_EQ((*steps)[3].event, Event::Restored);
    // An empty script is valid and simply has no steps, unlike an empty entry between two commas.
    EXPECT_TRUE(WindowEventScript::Parse("", problem).value().empty());
    // In turn: no event, an empty event, an unknown event, a frame that is no number, frame 0, a
    // negative frame, letters after the number, and an empty entry. Frames count from 1, so 0 is
    // refused.
    for (const char* bad : {"30", "30:", "30:blur", "zero:focus-lost", "0:focus-lost",
                            "-5:restored", "12x:minimised", "30:focus-lost,,40:restored"}) {
        EXPECT_FALSE(WindowEventScript::Parse(bad, problem).has_value()) << bad;
        EXPECT_NE(problem.find("is not FRAME:EVENT"), std::string::npos) << bad;
    }
}

TEST(WindowEventScript, AHeadlessRunHearsTheScriptedChangesInTheirFrames) {
    Engine::Runtime runtime;
    std::string problem;
    runtime.AddModule(std::make_unique<WindowEventScript>(
        runtime,
        *WindowEventScript::Parse(
            "2:focus-lost,2:minimised,4:restored,4:focus-gained,5:focus-gained", problem)));
    std::vector<std::string> heard;
    runtime.CreateScene("Game").CreateGameObject("Listener").AddComponent<Listener>().heard =
        &heard;
    std::vector<bool> engineHeard;
    auto focus =
        runtime.ApplicationFocusChanged.Subscribe([&](bool on) { engineHeard.push_back(on); });
    // This is frame 1, and the script starts at frame 2.
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(heard.empty());
    runtime.RunFrame(1.0 / 60.0);
    // Two events share frame 2 and must be heard in the order the script gives them.
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause"}));
    // Runs frames 3 to 6. The focus gained in frame 5 repeats the one in frame 4, so it must add
    // nothing.
    for (int i = 0; i < 4; ++i) runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // Pause changes do not appear here, because this event carries focus alone.
    EXPECT_EQ(engineHeard, (std::vector<bool>{false, true})) << "engine services hear focus too";
}
