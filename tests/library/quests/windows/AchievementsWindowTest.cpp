/*
 * Checks the achievements window from the player's side: what its rows show, what claiming pays
 * and logs, where the list opens and how rows go back to their pool. Each test installs tasks,
 * plants progress records, opens the window through its service and runs frames until the fade is
 * over. Taps go through the input system, and results are read from the row widgets, the profile
 * and the saved records. The window is built over live records, so a test that changes a record
 * opens it again before looking at the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "library/common/ViewExtensions.h"
#include "library/profile/Currencies.h"
#include "library/quests/achievements/AchievementDataProvider.h"
#include "library/quests/achievements/IAchievementsService.h"
#include "library/quests/records/DailyQuestData.h"
#include "library/quests/windows/AchievementItem.h"
#include "library/quests/windows/AchievementItemMemoryPool.h"
#include "library/quests/windows/AchievementsWindow.h"
#include "library/quests/windows/DailyQuestItemMemoryPool.h"
#include "tests/library/quests/support/QuestTestKit.h"

using namespace QuestTests;
using TorvaneCommon::Quest::AchievementDataProvider;
using TorvaneCommon::Quest::AchievementItem;
using TorvaneCommon::Quest::AchievementItemMemoryPool;
using TorvaneCommon::Quest::AchievementsWindow;
using TorvaneCommon::Quest::IAchievementsService;
using TorvaneCommon::Quest::Scripts::Data::AchievementData;
using TorvaneCommon::Quest::Scripts::Data::DailyQuestData;
using TorvaneCommon::UserProfile::Currencies;

namespace {

/// What a row shows.
struct RowLook {
    // The order of these members matters, since the tests fill them by position.
    std::string description;
    std::string count;
    bool claim;
    bool disabledClaim;
    bool completed;
    bool bar;
    bool disabledBar;
    bool disabledBackground;
};

// Holds the steps the tests share: installing, planting records, opening, and comparing a row with
// its expected look.
class AchievementsWindowTest : public QuestScene {
  protected:
    void InstallWith(std::vector<std::shared_ptr<TaskData>> achievements) {
        Install(Achievements(std::move(achievements)),
                Daily({Category(1, {{Task(60, {1}, EventType::CompleteAchievement), 1}})}));
        // Puts quest 60 among today's quests by hand with a blank record, so that finishing an
        // achievement has a daily quest it could advance.
        Saves().GetData<DailyQuestData>().ActiveQuests.Add(60, {});
    }
    // The record's fields are Value, OldValue and Stage, in that order. Stage counts the stages
    // already claimed, so {4, 0, 2} on a task with two targets is complete.
    void Record(int id, AchievementData record) {
        Get<AchievementDataProvider>().AddAchievement(id, record);
    }
    AchievementsWindow& Window() { return Get<AchievementsWindow>(); }
    // The 0.4 s let the fade finish. Calling this on a window that is already open also works, and
    // brings its rows up to date.
    void Open() {
        Get<IAchievementsService>().ShowWindow();
        Seconds(0.4);
    }
    AchievementItem& Row(std::size_t index) { return *Window().GetItems().at(index); }
    static bool Shown(const Engine::GameObject* object) { return object && object->IsActiveSelf(); }
    RowLook Look(std::size_t index) {
        AchievementItem& row = Row(index);
        // A row has two bars, and the count is read from the disabled one when the normal one is
        // hidden. The separate bar flags reveal a row that shows both or neither.
        const auto& bar = row._progressBar->GetGameObject().IsActiveSelf()
                              ? row._progressBar
                              : row._disabledProgressBar;
        return {row._description->text,
                bar->ScoreLabel->text,
                Shown(&row._claimButton->GetGameObject()),
                Shown(row._disabledClaimButton.Get()),
                Shown(row._completeAchievementRoot.Get()),
                Shown(&row._progressBar->GetGameObject()),
                Shown(&row._disabledProgressBar->GetGameObject()),
                Shown(row._disabledBackground.Get())};
    }
    // Compares member by member instead of as a whole, so a failure names the widget and the row.
    void ExpectLook(std::size_t index, const RowLook& want) {
        const RowLook got = Look(index);
        EXPECT_EQ(got.description, want.description) << "row " << index;
        EXPECT_EQ(got.count, want.count) << "row " << index;
        EXPECT_EQ(got.claim, want.claim) << "row " << index << " claim button";
        EXPECT_EQ(got.disabledClaim, want.disabledClaim) << "row " << index << " disabled claim";
        EXPECT_EQ(got.completed, want.completed) << "row " << index << " completed marker";
        EXPECT_EQ(got.bar, want.bar) << "row " << index << " progress bar";
        EXPECT_EQ(got.disabledBar, want.disabledBar) << "row " << index << " disabled bar";
        EXPECT_EQ(got.disabledBackground, want.disabledBackground) << "row " << index;
    }
    int Coins() { return Profile().GetCurrencyCount(Currencies::COINS); }
};

}  // namespace

TEST_F(AchievementsWindowTest, RowsShowNeverAdvancedReadyAndCompleteAchievements) {
    InstallWith({Task(1, {3, 10}), Task(2, {3, 10}), Task(3, {3, 10}),
                 Task(9, {1}, EventType::CompleteAchievement)});
    // Value 5 is past the first target 3, so row 1 is ready and its count stops at 3/3.
    Record(2, {5, 0, 0});
    Record(3, {4, 0, 2});
    Open();
    ASSERT_EQ(Window().GetItems().size(), 4u);
    ExpectLook(0, {"Reach 3", "0/3", false, true, false, true, false, false});
    ExpectLook(1, {"Reach 3", "3/3", true, false, false, true, false, false});
    // With both stages claimed the row falls back to the last target and shows it as full, 10/10,
    // although the stored value is 4.
    ExpectLook(2, {"Completed", "10/10", false, false, true, false, true, true});
    // Rewards are 10 × (stage + 1): 10 for stage 0, and 20 for the last stage, index 1.
    EXPECT_EQ(Row(1)._rewardText->text, "10");
    EXPECT_EQ(Row(2)._rewardText->text, "20") << "a complete row shows its last reward";
    EXPECT_EQ(Get<AchievementDataProvider>().TryGetAchievement(1), nullptr)
        << "showing a never advanced achievement stores no record";
}

TEST_F(AchievementsWindowTest, ClaimingTheLastStageShowsCompletedAndCountsTowardsFinishing) {
    InstallWith({Task(1, {3, 10}), Task(9, {1, 2}, EventType::CompleteAchievement)});
    Record(1, {3, 0, 0});
    Open();
    Tap(*Row(0)._claimButton);
    EXPECT_EQ(Coins(), 10);
    // The claim moves on to the second target and starts its count from 0, so the same row now
    // reads 0/10 and cannot be claimed.
    ExpectLook(0, {"Reach 10", "0/10", false, true, false, true, false, false});

    // Writes straight into the stored record, which the row on screen is not told about; opening
    // again makes it show the new value.
    Get<AchievementDataProvider>().TryGetAchievement(1)->Value = 12;
    Open();
    ExpectLook(0, {"Reach 10", "10/10", true, false, false, true, false, false});
    Tap(*Row(0)._claimButton);
    // The second stage adds 20 to the 10 from the first.
    EXPECT_EQ(Coins(), 30);
    // The 2 beyond the target of 10 are not carried over: the value returns to 0 and the stage
    // becomes 2, the number of targets.
    EXPECT_EQ(*Get<AchievementDataProvider>().TryGetAchievement(1), (AchievementData{0, 0, 2}));
    ExpectLook(0, {"Completed", "10/10", false, false, true, false, true, true});
    EXPECT_FLOAT_EQ(Row(0)._disabledProgressBar->Filler->GetRect().width,
                    Row(0)._disabledProgressBar->FullSize->GetRect().width)
        << "the completed bar is full";
    // Two claims were made but the count is 1, so claiming a stage that is not the last does not
    // count as finishing.
    EXPECT_EQ(Get<AchievementDataProvider>().TryGetAchievement(9)->Value, 1)
        << "CompleteAchievement was logged";
    EXPECT_EQ(Saves().GetData<DailyQuestData>().ActiveQuests.Find(60)->Progress, 1)
        << "for today's quests too";
}

TEST_F(AchievementsWindowTest, WithoutAnAchievementForFinishingTheLastClaimStillWorks) {
    // Unlike the test above, no achievement here is triggered by CompleteAchievement.
    InstallWith({Task(1, {3})});
    Record(1, {3, 0, 0});
    Open();
    Tap(*Row(0)._claimButton);
    EXPECT_EQ(Coins(), 10);
    ExpectLook(0, {"Completed", "3/3", false, false, true, false, true, true});
    // Quest 60 waits for the same event, yet it is expected to stay at 0 when no achievement for
    // finishing is configured.
    EXPECT_EQ(Saves().GetData<DailyQuestData>().ActiveQuests.Find(60)->Progress, 0);
}

TEST_F(AchievementsWindowTest, OpensScrolledToTheFirstReadyRowOrToTheTop) {
    std::vector<std::shared_ptr<TaskData>> tasks;
    // Nine rows make the list longer than the view, without which there would be nothing to
    // scroll.
    for (int id = 1; id <= 9; ++id) tasks.push_back(Task(id, {3, 10}));
    InstallWith(tasks);
    Open();
    auto& scroll = *Window()._achievementsRect;
    EXPECT_NEAR(scroll.content->GetAnchoredPosition().y, 0.0f, 0.01f) << "none ready: the top";
    Window()._backButton->onClick.Invoke();
    Seconds(0.4);

    // Two rows become ready: task 3 at stage 0 with 3/3 and task 8 at stage 1 with 10/10. The
    // earlier one, at index 2, has to win.
    Record(3, {3, 0, 0});
    Record(8, {10, 0, 1});
    Open();
    AchievementItem& first = Row(2);
    const auto* row = dynamic_cast<const Engine::RectTransform*>(&first.GetTransform());
    const Engine::Rect view = scroll.viewport->GetWorldRect();
    const Engine::Rect shown = row->GetWorldRect();
    // World rectangles grow upwards, so y + height is the upper edge; the upper edges of row and
    // view must meet.
    EXPECT_NEAR(shown.y + shown.height, view.y + view.height, 1.0f)
        << "the first ready row sits at the top of the view";
    EXPECT_GT(scroll.content->GetAnchoredPosition().y, 0.0f);
    Window()._backButton->onClick.Invoke();
    Seconds(0.4);

    // A ready row near the end cannot reach the top: the list stops at its bottom, the row in
    // sight.
    Get<AchievementDataProvider>().TryGetAchievement(3)->Value = 0;
    Open();
    const auto* last = dynamic_cast<const Engine::RectTransform*>(&Row(7).GetTransform());
    // The lower edge may not fall below the view and the upper edge may not rise above it, with
    // half a unit allowed for rounding.
    EXPECT_GE(last->GetWorldRect().y, view.y - 0.5f);
    EXPECT_LE(last->GetWorldRect().y + last->GetWorldRect().height, view.y + view.height + 0.5f);
}

TEST_F(AchievementsWindowTest, ClosingFadesOutAndReturnsTheRowsToThePool) {
    InstallWith({Task(1), Task(2), Task(3)});
    auto& pool = Get<AchievementItemMemoryPool>();
    EXPECT_EQ(pool.CountAll(), 15) << "made up front";
    EXPECT_EQ(Get<TorvaneCommon::Quest::DailyQuestItemMemoryPool>().CountAll(), 10);
    Engine::GameObject* group = scene.Find("ObjectPool");
    ASSERT_NE(group, nullptr);
    // The 15 achievement rows and 10 daily rows wait under one shared object.
    EXPECT_EQ(group->GetTransform().GetChildCount(), 25);

    Open();
    Engine::GameObject& root = *Window().Root;
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_FLOAT_EQ(root.GetComponent<Engine::CanvasGroup>()->GetAlpha(), 1.0f);
    // Three tasks take three rows out of the 15.
    EXPECT_EQ(pool.CountIdle(), 12);
    // Plain pointers remain usable after closing, because the rows go back to the pool and are not
    // destroyed.
    std::vector<AchievementItem*> first;
    for (const auto& item : Window().GetItems()) first.push_back(item.Get());

    // A tap runs a single frame, too short for the fade, so the root must still be active right
    // afterwards.
    Tap(*Window()._backButton);
    EXPECT_TRUE(root.IsActiveSelf()) << "fading out";
    Seconds(0.4);
    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_EQ(pool.CountIdle(), 15);
    for (AchievementItem* item : first) EXPECT_FALSE(item->GetGameObject().IsActiveSelf());

    Open();
    const auto& content = Window()._achievementsRect->content->GetChildren();
    std::vector<int> order;
    // Walks the children in their order in the hierarchy, which sets the order on screen, and
    // skips inactive ones so that idle rows do not count.
    for (Engine::Transform* child : content) {
        if (child->GetGameObject().IsActiveSelf())
            order.push_back(child->GetGameObject().GetComponent<AchievementItem>()->GetTask()->Id);
    }
    // Rows come back from the pool in whatever order it hands them out, so the window has to place
    // them by task again.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << "reused rows are listed in order";
}
