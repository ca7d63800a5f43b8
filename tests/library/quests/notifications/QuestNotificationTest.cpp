/*
 * Checks the banner that announces unlocked achievements and daily quests. Requests go to
 * ShowNotificationCommand, which plays one and queues the next; the tests then run frames and read
 * the result from the view's texts, icons and animator state. Waits are measured in lengths of the
 * Appear clip, so they follow the loaded asset.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "library/quests/notifications/QuestNotificationView.h"
#include "library/quests/notifications/ShowNotificationCommand.h"
#include "tests/library/quests/support/QuestTestKit.h"

using namespace QuestTests;
using TorvaneCommon::Quest::NotificationType;
using TorvaneCommon::Quest::QuestNotificationView;
using TorvaneCommon::Quest::ShowNotificationCommand;

namespace {

class QuestNotifications : public QuestScene {
  protected:
    void SetUp() override {
        Install(Achievements({first, second}), Daily({Category(1, {{daily, 1}})}));
        // Install has to run first, since it places the view. A missing clip ends the set-up here,
        // and the test body is then skipped.
        const Engine::AnimationClip* appear = View()._animator->FindClip("Appear");
        ASSERT_NE(appear, nullptr);
        appearSeconds = appear->length;
    }
    QuestNotificationView& View() { return Get<QuestNotificationView>(); }
    std::string Header() { return View()._header->text; }
    std::string Description() { return View()._description->text; }
    bool Shows(const Engine::Handle<Engine::GameObject>& icon) { return icon->IsActiveSelf(); }
    std::string State() { return View()._animator->GetCurrentStateInfo().name; }

    std::shared_ptr<TaskData> first = Task(1, {3, 10});
    std::shared_ptr<TaskData> second = Task(2, {7});
    std::shared_ptr<TaskData> daily = Task(3, {4});
    double appearSeconds = 0.0;
};

}  // namespace

TEST_F(QuestNotifications, TwoRequestedInOneFrameAreShownOneAfterTheOther) {
    auto& command = Get<ShowNotificationCommand>();
    // Stages count from 0, so stage 1 of {3, 10} shows the target 10.
    command.ShowNotification(NotificationType::Achievement, *first, 1);
    command.ShowNotification(NotificationType::DailyQuest, *daily, 0);
    EXPECT_EQ(Header(), "ACHIEVEMENT UNLOCKED");
    EXPECT_EQ(Description(), "Reach 10");
    EXPECT_TRUE(Shows(View()._achievementIcon));
    EXPECT_FALSE(Shows(View()._dailyIcon));
    EXPECT_EQ(State(), "Appear");

    Seconds(appearSeconds - 0.1);
    EXPECT_EQ(Description(), "Reach 10") << "the first one is still playing";
    // The two waits end 0.1 s after the first clip does, when the queued request must have taken
    // over.
    Seconds(0.2);
    EXPECT_EQ(Header(), "MISSION UNLOCKED");
    EXPECT_EQ(Description(), "Reach 4");
    EXPECT_TRUE(Shows(View()._dailyIcon));
    EXPECT_FALSE(Shows(View()._achievementIcon));
    EXPECT_TRUE(command.IsPlaying());

    // This reaches two clip lengths plus 0.1 s, just past the end of the second banner.
    Seconds(appearSeconds);
    EXPECT_FALSE(command.IsPlaying());
    EXPECT_EQ(State(), "Empty");
    EXPECT_FLOAT_EQ(View()._description->GetComponentInParent<Engine::CanvasGroup>()->GetAlpha(),
                    0.0f)
        << "the banner has faded out";
}

TEST_F(QuestNotifications, EachTaskIsAnnouncedOncePerKindAndTheStageTargetIsClamped) {
    auto& command = Get<ShowNotificationCommand>();
    // Task 2 has one stage, so stage 5 is brought back to index 0 and its target 7.
    command.ShowNotification(NotificationType::Achievement, *second, 5);
    EXPECT_EQ(Description(), "Reach 7") << "a stage past the last shows the last target";
    // The same task and kind is dropped even though the stage differs; the banner already playing
    // is not counted as queued.
    command.ShowNotification(NotificationType::Achievement, *second, 0);
    EXPECT_EQ(command.CountQueued(), 0u);
    command.ShowNotification(NotificationType::DailyQuest, *second, 0);
    EXPECT_EQ(command.CountQueued(), 1u) << "the other kind has a list of its own";
    Seconds(appearSeconds * 2 + 0.2);
    // Both banners have ended by now, so the refusal does not depend on one still playing or
    // waiting.
    command.ShowNotification(NotificationType::DailyQuest, *second, 0);
    EXPECT_FALSE(command.IsPlaying());
}
