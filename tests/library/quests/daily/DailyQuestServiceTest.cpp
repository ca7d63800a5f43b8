/*
 * Runs the daily quest service on a clock the tests set by hand and checks when it draws, what it
 * saves and what its window shows. Initialize starts the schedule, but the draw itself comes with
 * a following frame, so tests move the clock and then run frames. A draw archives the old quests,
 * picks new ones, clears the bonus flag and saves the time of the next draw. The window reads the
 * same record and follows it while it is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "library/quests/QuestError.h"
#include "library/quests/daily/DailyQuestService.h"
#include "library/quests/daily/IDailyQuestService.h"
#include "library/quests/records/DailyQuestData.h"
#include "library/quests/windows/DailyQuestItem.h"
#include "library/quests/windows/DailyQuestWindow.h"
#include "tests/library/quests/support/QuestTestKit.h"

using namespace QuestTests;
using TorvaneCommon::Quest::DailyQuestService;
using TorvaneCommon::Quest::DailyQuestWindow;
using TorvaneCommon::Quest::IDailyQuestService;
using TorvaneCommon::Quest::QuestError;
using TorvaneCommon::Quest::Scripts::Data::DailyQuestData;

namespace {

// In seconds, like the test clock. One hour gives the countdown text 01:00:00 right after a draw.
constexpr int Interval = 3600;

/// One category of three candidates of which each day draws two.
class DailySchedule : public QuestScene {
  protected:
    void SetUp() override {
        // Kept in a member because the configuration shares this object: changing its Size later
        // changes what the next draw tries to do.
        category = Category(2, {{Task(21, {5}), 1}, {Task(22, {5}), 1}, {Task(23, {5}), 1}});
        Install(Achievements({Task(1)}), Daily({category}, {Reward("coins", 100)}, Interval));
    }
    // The container binds the interface, while the tests need the concrete class. The static cast
    // is valid only as long as the bound object is a DailyQuestService.
    DailyQuestService& Service() {
        return static_cast<DailyQuestService&>(Get<IDailyQuestService>());
    }
    DailyQuestData& Record() { return Saves().GetData<DailyQuestData>(); }
    // Returns a copy in the record's own order, so a list taken before a draw can be compared with
    // the one after it.
    std::vector<int> ActiveIds() {
        std::vector<int> ids;
        for (const auto& [id, quest] : Record().ActiveQuests) ids.push_back(id);
        return ids;
    }
    // Also checks that each listed item is visible, so a hidden leftover item fails the test even
    // if its id matches.
    std::vector<int> WindowIds() {
        std::vector<int> ids;
        for (const auto& item : Get<DailyQuestWindow>().GetItems()) {
            EXPECT_TRUE(item->GetGameObject().IsActiveInHierarchy());
            ids.push_back(item->GetData().QuestId);
        }
        return ids;
    }
    std::string Timer() { return Get<DailyQuestWindow>()._timerText->text; }

    std::shared_ptr<CategoryData> category;
};

}  // namespace

TEST_F(DailySchedule, TheFirstTickAfterInitializeDrawsAndSchedulesTheNextDraw) {
    Frames(3);
    EXPECT_TRUE(Record().ActiveQuests.Count() == 0) << "nothing draws before the host starts it";

    Service().Initialize();
    Frames(1);
    EXPECT_EQ(ActiveIds().size(), 2u);
    // The next draw is counted from the moment of this one, so 3600 seconds after the current
    // clock.
    EXPECT_EQ(Record().RefreshTime, clock.seconds + Interval);
    EXPECT_EQ(Record().ArchiveQuests.Count(), 0u);
    EXPECT_FALSE(Record().GettingExtraReward);
}

// At 3599 seconds the quests stay, at 3600 they are replaced. The archive then holds both old
// quests with the progress they had, 4 for the first, and the new ones start at 0.
TEST_F(DailySchedule, ANewDayArchivesTheOldQuestsAsTheyStoodAndClearsTheBonus) {
    Service().Initialize();
    Frames(1);
    const std::vector<int> first = ActiveIds();
    Record().ActiveQuests.Find(first[0])->Progress = 4;
    Record().GettingExtraReward = true;
    Record().ExtraRewardStep = 1;

    clock.seconds += Interval - 1;
    Frames(2);
    EXPECT_EQ(ActiveIds(), first) << "one second early";

    clock.seconds += 1;
    Frames(1);
    EXPECT_EQ(Record().ArchiveQuests.Find(first[0])->Progress, 4);
    EXPECT_EQ(Record().ArchiveQuests.Count(), 2u);
    for (const auto& [id, quest] : Record().ActiveQuests) EXPECT_EQ(quest.Progress, 0);
    EXPECT_FALSE(Record().GettingExtraReward);
    EXPECT_EQ(Record().ExtraRewardStep, 1) << "the step moves only with a claimed bonus";
    EXPECT_EQ(Record().RefreshTime, clock.seconds + Interval);
}

// After 18017 seconds five draws would have been due. Only one is made, and the next is set an
// hour from now and not from the old schedule, so the five extra frames change nothing.
TEST_F(DailySchedule, AnAbsenceOfSeveralIntervalsDrawsOnceCountedFromTheDraw) {
    Service().Initialize();
    Frames(1);
    clock.seconds += Interval * 5 + 17;
    Frames(1);
    const int refresh = Record().RefreshTime;
    EXPECT_EQ(refresh, clock.seconds + Interval);
    Frames(5);
    EXPECT_EQ(Record().RefreshTime, refresh);
}

TEST_F(DailySchedule, AFailedDrawLeavesTheDayAsItWasAndIsTriedAgainAnIntervalLater) {
    Service().Initialize();
    Frames(1);
    const std::vector<int> today = ActiveIds();
    const int refresh = Record().RefreshTime;
    Record().GettingExtraReward = true;
    // Four cannot be drawn from three candidates, so each attempt fails until the size is put
    // back.
    category->Size = 4;  // more than the category holds

    // A direct call passes the error to its caller, while the scheduled draw below must not let it
    // escape from the frame.
    EXPECT_THROW(Service().RefreshQuests(), QuestError);
    clock.seconds = refresh;
    Frames(1);  // the scheduled draw fails too, and is logged
    EXPECT_EQ(ActiveIds(), today);
    EXPECT_EQ(Record().ArchiveQuests.Count(), 0u);
    // The saved time stays in the past, so the draw remains due. Within this run the service still
    // waits a full interval before it tries again.
    EXPECT_EQ(Record().RefreshTime, refresh)
        << "a corrected configuration draws on the next launch";
    EXPECT_TRUE(Record().GettingExtraReward) << "the day's bonus cannot be claimed twice";

    category->Size = 2;
    // Together with the second added below, this makes 3600 seconds since the failed attempt. The
    // size is valid again, so only the waiting time holds the draw back.
    clock.seconds += Interval - 1;
    Frames(1);
    EXPECT_EQ(ActiveIds(), today) << "no new attempt within the interval";
    clock.seconds += 1;
    Frames(1);
    EXPECT_EQ(Record().RefreshTime, clock.seconds + Interval);
    EXPECT_EQ(Record().ArchiveQuests.Count(), 2u);
}

TEST_F(DailySchedule, AfterDisposeNoMoreDrawsHappen) {
    Service().Initialize();
    Frames(1);
    Service().Dispose();
    const int refresh = Record().RefreshTime;
    // Two intervals pass, so a draw would be overdue if the schedule were still running.
    clock.seconds += Interval * 2;
    Frames(2);
    EXPECT_EQ(Record().RefreshTime, refresh);
}

TEST_F(DailySchedule, TheWindowDataListsTodaysQuestsAndCountsCompleteOnesClaimedOrNot) {
    Service().Initialize();
    Frames(1);
    const std::vector<int> ids = ActiveIds();
    // Progress 9 against a target of 5 is complete but unclaimed; the other quest stands at 5 and
    // is claimed. Both count, which gives 2.
    Record().ActiveQuests.Find(ids[0])->Progress = 9;
    *Record().ActiveQuests.Find(ids[1]) = {5, true};
    Record().ExtraRewardStep = 0;

    const auto data = Service().CollectDataFromWindow();
    EXPECT_EQ(data.RefreshTime, Record().RefreshTime);
    EXPECT_EQ(data.CompletedQuests, 2);
    EXPECT_EQ(data.ExtraReward->Amount, 100);
    ASSERT_EQ(data.QuestItems.size(), 2u);
    EXPECT_EQ(data.QuestItems[0].QuestId, ids[0]);
    EXPECT_EQ(data.QuestItems[0].Description, "Reach 5");
    EXPECT_EQ(data.QuestItems[0].Name, "Task " + std::to_string(ids[0]));
    EXPECT_EQ(data.QuestItems[0].Progress, 9);
    EXPECT_EQ(data.QuestItems[0].Target, 5);
    EXPECT_FALSE(data.QuestItems[0].IsGettingReward);
    EXPECT_TRUE(data.QuestItems[1].IsGettingReward);

    // Id 99 exists in the save but in no category. Collecting fails as a whole and does not skip
    // the quest.
    Record().ActiveQuests.Add(99, {});
    try {
        Service().CollectDataFromWindow();
        FAIL() << "a quest the configuration lost";
    } catch (const QuestError& error) {
        EXPECT_STREQ(error.what(), "Not found data from daily task : 99");
    }
}

TEST_F(DailySchedule, TheOpenWindowIsRedrawnByANewDrawAndItsCountdownRestarts) {
    Service().Initialize();
    Frames(1);
    Service().ShowWindow();
    Frames(1);
    // Compared with the record and not with fixed ids, since the test does not decide which two of
    // the three are drawn.
    EXPECT_EQ(WindowIds(), ActiveIds());
    EXPECT_EQ(Timer(), "01:00:00");
    clock.seconds += 1;
    Frames(1);
    EXPECT_EQ(Timer(), "00:59:59");

    // With the second added before, the clock is now 3601 past the first draw, so the next frame
    // draws again and the countdown starts over.
    clock.seconds += Interval;
    Frames(1);
    EXPECT_EQ(WindowIds(), ActiveIds());
    EXPECT_EQ(Timer(), "01:00:00") << "counting down to the new draw";

    // Closed, the window is left alone.
    Get<DailyQuestWindow>()._backButton->onClick.Invoke();
    // Gives the window time to finish closing before its state is checked.
    Seconds(0.5);
    EXPECT_FALSE(Get<DailyQuestWindow>().IsOpened());
    EXPECT_TRUE(Get<DailyQuestWindow>().GetItems().empty());
    // A copy of the text, so the comparison below would notice a countdown that is still running
    // 10 seconds later.
    const std::string shown = Timer();
    clock.seconds += 10;
    Frames(1);
    EXPECT_EQ(Timer(), shown) << "the countdown stops with the window";
}
