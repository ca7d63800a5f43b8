/*
 * Drives the daily quest window through a full scene and checks what its rows, bonus panel and
 * timer display against what the wallet and the saved record hold. A test first fills the day's
 * record through Today, then opens the window, so the widgets are built from that record and the
 * installed quest config. Taps then go through the real buttons, and the results are read from
 * three places: the widgets, the profile and DailyQuestData. Widget fields are read directly,
 * which ties these tests to the window's internal names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "library/profile/Currencies.h"
#include "library/quests/daily/DailyQuestsDataProvider.h"
#include "library/quests/daily/IDailyQuestService.h"
#include "library/quests/records/DailyQuestData.h"
#include "library/quests/windows/DailyQuestItem.h"
#include "library/quests/windows/DailyQuestWindow.h"
#include "library/quests/windows/ExtraRewardContainer.h"
#include "tests/library/quests/support/QuestTestKit.h"

using namespace QuestTests;
using TorvaneCommon::Quest::DailyQuestItem;
using TorvaneCommon::Quest::DailyQuestWindow;
using TorvaneCommon::Quest::ExtraRewardContainer;
using TorvaneCommon::Quest::IDailyQuestService;
using TorvaneCommon::Quest::Scripts::Data::DailyQuestData;
using TorvaneCommon::Quest::Scripts::Data::QuestData;
using TorvaneCommon::UserProfile::Currencies;

namespace {

// A null object counts as hidden, so a negative check also passes for an unset reference, while a
// positive one needs it set and active.
bool Shown(const Engine::GameObject* object) {
    return object && object->IsActiveSelf();
}

/// Today's quests 41 (target 5, pays 50 coins), 42 (target 2, pays 3 keys), 43 (target 8); the
/// bonus entries pay 100 coins, then 2 keys.
class DailyWindow : public QuestScene {
  protected:
    void SetUp() override {
        Install(Achievements({Task(1)}),
                Daily({Category(3, {{Paying(Task(41, {5}), {Reward("coins", 50)}), 1},
                                    {Paying(Task(42, {2}), {Reward("keys", 3)}), 1},
                                    {Task(43, {8}), 1}})},
                      {Reward("coins", 100), Reward("keys", 2)}));
        clock.seconds = 1'700'000'000;
    }
    // Each quest is a pair of progress and claimed flag. The refresh time lies 3 * 3600 + 25 * 60
    // + 7 = 12307 seconds after the fixed clock, which gives the timer a known text.
    void Today(std::vector<QuestData> quests, bool bonusClaimed = false) {
        auto& record = Saves().GetData<DailyQuestData>();
        record.RefreshTime = static_cast<std::int32_t>(clock.seconds) + 3 * 3600 + 25 * 60 + 7;
        record.GettingExtraReward = bonusClaimed;
        int id = 41;
        // Ids go by position, 41, 42, 43, so the list must follow the order of the installed
        // quests.
        for (const QuestData& quest : quests) record.ActiveQuests.Add(id++, quest);
    }
    DailyQuestWindow& Window() { return Get<DailyQuestWindow>(); }
    ExtraRewardContainer& Bonus() { return *Window()._extraRewardContainer; }
    void Open() {
        Get<IDailyQuestService>().ShowWindow();
        Seconds(0.4);
    }
    DailyQuestItem& Row(std::size_t index) { return *Window().GetItems().at(index); }
    int Coins() { return Profile().GetCurrencyCount(Currencies::COINS); }
};

}  // namespace

TEST_F(DailyWindow, RowsShowProgressPastFullClaimableAndClaimedQuests) {
    // Against targets 5, 2 and 8 this gives one quest past its target, one halfway and one already
    // claimed.
    Today({{9, false}, {1, false}, {8, true}});
    Open();
    ASSERT_EQ(Window().GetItems().size(), 3u);
    DailyQuestItem& past = Row(0);
    EXPECT_EQ(past._description->text, "Reach 5");
    EXPECT_EQ(past._progressBar->ScoreLabel->text, "5/5");
    // The label stops at the target, but the filler does not: 9 of 5 gives 1.8 times the full
    // width.
    EXPECT_NEAR(past._progressBar->Filler->GetRect().width,
                past._progressBar->FullSize->GetRect().width * 9.0f / 5.0f, 0.01f)
        << "drawn past full, for the mask to clip";
    EXPECT_TRUE(Shown(&past._claimButton->GetGameObject()));
    EXPECT_FALSE(Shown(past._disabledClaimButton.Get()));
    EXPECT_EQ(past._rewardText->text, "50");

    DailyQuestItem& open = Row(1);
    EXPECT_EQ(open._progressBar->ScoreLabel->text, "1/2");
    EXPECT_FALSE(Shown(&open._claimButton->GetGameObject()));
    EXPECT_TRUE(Shown(open._disabledClaimButton.Get()));
    // The icon follows the reward's currency despite the field's name, since quest 42 pays keys.
    EXPECT_EQ(open._enabledCoinIcon->GetComponent<Engine::Image>()->spriteName, "keys");

    DailyQuestItem& claimed = Row(2);
    EXPECT_TRUE(Shown(claimed._checkRoot.Get()));
    EXPECT_TRUE(Shown(claimed._disabledBackground.Get()));
    EXPECT_TRUE(Shown(&claimed._disabledProgressBar->GetGameObject()));
    EXPECT_FALSE(Shown(&claimed._progressBar->GetGameObject()));
    // A claimed row hides both claim buttons; the disabled one belongs to quests still in
    // progress.
    EXPECT_FALSE(Shown(&claimed._claimButton->GetGameObject()));
    EXPECT_FALSE(Shown(claimed._disabledClaimButton.Get()));
    EXPECT_EQ(Window()._timerText->text, "03:25:07");
}

TEST_F(DailyWindow, ATappedClaimPaysOnceAndTurnsTheRowClaimed) {
    Today({{5, false}, {0, false}, {0, false}});
    Open();
    int walletEvents = 0;
    // Subscribing after the window is open leaves only the tap's own wallet events in the count.
    auto listening = Profile().OnWalletUpdated.Subscribe([&] { ++walletEvents; });
    Tap(*Row(0)._claimButton);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(walletEvents, 1);
    EXPECT_TRUE(Shown(Row(0)._checkRoot.Get()));
    EXPECT_FALSE(Shown(&Row(0)._claimButton->GetGameObject()));
    EXPECT_TRUE(
        Get<TorvaneCommon::Quest::DailyQuestsDataProvider>().TryGetDailyQuest(41)->GettingReward);
}

TEST_F(DailyWindow, TheBonusIsOfferedOnlyWhenEveryQuestReachedItsTargetClaimedOrNot) {
    struct Case {
        const char* what;
        std::vector<QuestData> quests;
        bool offered;
        const char* count;
    };
    // Progress decides, not the claimed flag: in the second case 7 of 8 falls one short, so the
    // count is 2 although only one quest was claimed.
    const Case cases[] = {
        {"none complete", {{0, false}, {0, false}, {0, false}}, false, "0/3"},
        {"two of three", {{5, true}, {2, false}, {7, false}}, false, "2/3"},
        {"all, one claimed", {{5, true}, {2, false}, {8, false}}, true, "3/3"},
        {"all, past their targets", {{50, false}, {20, false}, {80, false}}, true, "3/3"},
    };
    for (const Case& c : cases) {
        // The record is emptied first because Today adds ids 41 to 43 again for each case.
        Saves().GetData<DailyQuestData>() = DailyQuestData{};
        Today(c.quests);
        Open();
        EXPECT_EQ(Shown(&Bonus()._claimButton->GetGameObject()), c.offered) << c.what;
        EXPECT_EQ(Shown(Bonus()._disabledClaimButton.Get()), !c.offered) << c.what;
        EXPECT_EQ(Bonus()._progressBar->ScoreLabel->text, c.count) << c.what;
        EXPECT_FALSE(Shown(Bonus()._checkMark.Get())) << c.what;
        Window()._backButton->onClick.Invoke();
        Seconds(0.4);
    }
}

TEST_F(DailyWindow, ClaimingTheBonusPaysTheDaysEntryAndShowsItCollected) {
    Today({{5, false}, {2, false}, {8, false}});
    Open();
    EXPECT_EQ(Bonus()._rewardText->text, "100");
    Tap(*Bonus()._claimButton);
    // The three quests are complete but unclaimed, so the 100 coins come from the bonus alone.
    EXPECT_EQ(Coins(), 100);
    auto& record = Saves().GetData<DailyQuestData>();
    EXPECT_TRUE(record.GettingExtraReward);
    // The step is now 1, which selects the second bonus entry, the 2 keys shown after reopening.
    EXPECT_EQ(record.ExtraRewardStep, 1);
    EXPECT_TRUE(Shown(Bonus()._checkMark.Get()));
    EXPECT_TRUE(Shown(Bonus()._disabledHeader.Get()));
    EXPECT_FALSE(Shown(Bonus()._enabledHeader.Get()));
    EXPECT_FALSE(Shown(&Bonus()._claimButton->GetGameObject()));
    EXPECT_FALSE(Shown(Bonus()._disabledClaimButton.Get()));

    Window()._backButton->onClick.Invoke();
    Seconds(0.4);
    Open();
    EXPECT_TRUE(Shown(Bonus()._checkMark.Get())) << "collected stays collected for the day";
    EXPECT_EQ(Bonus()._disabledRewardText->text, "2") << "the next day's entry is shown";
    EXPECT_FALSE(Shown(&Bonus()._claimButton->GetGameObject()));
}
