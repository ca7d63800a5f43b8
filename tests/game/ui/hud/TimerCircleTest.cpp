/*
 * Drives a TimerCircle, wired to a fill image and a label, through starting, pausing, stopping,
 * restarting and running on an inactive object. Each test starts a countdown with a callback that
 * changes `calls`, while a subscription made in SetUp counts the timer's own event in `events`.
 * Frames are then stepped to just before and just after the expected end, so both an early and a
 * late finish are caught.
 */
#include <string>

#include "game/ui/hud/TimerCircle.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/game/ui/support/UiFixture.h"

using Bowling::TimerCircle;

namespace {

class TimerCircleTest : public GameTests::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& rect = Rect("Timer");
        auto& fill = Rect("Fill", &rect);
        image = &fill.GetGameObject().AddComponent<Engine::Image>();
        auto& label = Rect("Seconds", &rect);
        text = &label.GetGameObject().AddComponent<Engine::Text>();
        timer = &rect.GetGameObject().AddComponent<TimerCircle>();
        timer->_image = image;
        timer->_text = text;
        // The subscription is stored in a member so that it lasts as long as the fixture.
        ended = timer->_event.Subscribe([this] { ++events; });
        Finish(fill);
        Finish(label);
        Finish(rect);
    }

    TimerCircle* timer = nullptr;
    Engine::Image* image = nullptr;
    Engine::Text* text = nullptr;
    int calls = 0;
    int events = 0;
    Engine::Subscription ended;
};

}  // namespace

TEST_F(TimerCircleTest, CountsDownWholeSecondsAndEmptiesTheCircleThenCallsBack) {
    timer->StartTimer(5.0f, [this] { ++calls; });
    EXPECT_EQ(text->GetText(), "5") << "only the first frame shows the full count";
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 1.0f);
    // 4.5 s are left: the label rounds down to 4, and the circle holds 4.5 / 5 = 0.9.
    RunSeconds(0.5f);
    EXPECT_EQ(text->GetText(), "4");
    EXPECT_NEAR(image->GetFillAmount(), 0.9f, 0.01f);
    // Half a second remains, so the label already reads 0 although the callback is not due yet.
    RunSeconds(4.0f);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_EQ(calls, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events, 1) << "the event follows the callback";
}

TEST_F(TimerCircleTest, StandsStillWhileTheGameClockIsStopped) {
    timer->StartTimer(5.0f, [this] { ++calls; });
    runtime->GetTime().SetTimeScale(0.0f);
    // Twice the length of the countdown, so a timer on unscaled time would have ended here.
    RunSeconds(10.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(text->GetText(), "5");
    runtime->GetTime().SetTimeScale(1.0f);
    RunSeconds(5.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerCircleTest, StoppingOrDeactivatingEndsItSilently) {
    for (const bool deactivate : {false, true}) {
        timer->GetGameObject().SetActive(true);
        timer->StartTimer(1.0f, [this] { ++calls; });
        if (deactivate) {
            timer->GetGameObject().SetActive(false);
        } else {
            timer->Stop();
        }
        RunSeconds(2.0f);
        EXPECT_EQ(calls, 0) << (deactivate ? "deactivated" : "stopped");
        EXPECT_EQ(events, 0);
    }
}

TEST_F(TimerCircleTest, ARestartReplacesTheRunningCountdown) {
    timer->StartTimer(1.0f, [this] { ++calls; });
    RunSeconds(0.5f);
    // Adding 10 instead of 1 shows which callback ran: the first would have ended 0.5 s into the
    // next wait.
    timer->StartTimer(3.0f, [this] { calls += 10; });
    RunSeconds(2.0f);
    EXPECT_EQ(calls, 0);
    RunSeconds(1.2f);
    EXPECT_EQ(calls, 10);
}

TEST_F(TimerCircleTest, ACountdownStartedOnAnInactiveObjectIsLoggedAndStillEnds) {
    EngineTests::TempFolder logs;
    runtime->GetLog().OpenFile(logs.Path());
    timer->GetGameObject().SetActive(false);
    timer->StartTimer(2.0f, [this] { ++calls; });
    RunSeconds(1.9f);
    EXPECT_EQ(calls, 0) << "it keeps its time";
    RunSeconds(0.3f);
    EXPECT_EQ(calls, 1) << "the restart it promised comes";
    EXPECT_EQ(events, 1);
    runtime->GetLog().Flush();
    EXPECT_NE(EngineTests::TempFolder::Read(logs / "larkspindle.log")
                  .find("TimerCircle on 'Timer' was started while its object is inactive"),
              std::string::npos);

    // The object is still inactive and `calls` is still 1 from the first countdown, so an
    // unchanged 1 means that Stop worked.
    timer->StartTimer(1.0f, [this] { ++calls; });
    timer->Stop();
    RunSeconds(2.0f);
    EXPECT_EQ(calls, 1) << "an unseen countdown stops like a seen one";
}
