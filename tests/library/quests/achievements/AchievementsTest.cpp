/*
 * Sends events through the logger and follows them into the saved achievement records, the
 * notifications and the wallet. Plain events and events with a value go to the first achievement
 * of the type, while parameterised events go to those that list the parameter. A claim then pays
 * the reward of the current stage, sets the counted value back to zero and moves the record to the
 * next stage. The tests share a fixture that installs four achievements and one daily quest, and
 * some steps build on the records left by earlier ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "library/profile/Currencies.h"
#include "library/quests/QuestError.h"
#include "library/quests/achievements/AchievementDataProvider.h"
#include "library/quests/achievements/ClaimAchievementRewardCommand.h"
#include "library/quests/events/IEventsLogger.h"
#include "library/quests/notifications/ShowNotificationCommand.h"
#include "library/quests/records/DailyQuestData.h"
#include "library/quests/rewards/CurrencyContentMapper.h"
#include "tests/library/quests/support/QuestTestKit.h"

using namespace QuestTests;
using TorvaneCommon::Quest::AchievementDataProvider;
using TorvaneCommon::Quest::ClaimAchievementRewardCommand;
using TorvaneCommon::Quest::CurrencyContentMapper;
using TorvaneCommon::Quest::IEventsLogger;
using TorvaneCommon::Quest::QuestError;
using TorvaneCommon::Quest::ShowNotificationCommand;
using TorvaneCommon::Quest::Scripts::Data::AchievementData;
using TorvaneCommon::Quest::Scripts::Data::DailyQuestData;
using TorvaneCommon::UserProfile::Currencies;

namespace {

/// Four achievements: 1 and 2 of TestType (2 lists parameter 7), 3 of TestType1 listing 7 and
/// 8, 4 of TestType1 without a list; a daily quest 50 of TestType is one of today's.
class AchievementEvents : public QuestScene {
  protected:
    // Installing the daily configuration only makes 50 a candidate. The entry in ActiveQuests is
    // what makes it one of today's, and its progress starts at 0.
    void SetUp() override {
        Install(Achievements({Task(1, {3, 10}), Listing(Task(2, {3}), {7}),
                              Listing(Task(3, {3}, EventType::TestType1), {7, 8}),
                              Task(4, {3}, EventType::TestType1)}),
                Daily({Category(1, {{Task(50, {20}), 1}})}));
        Saves().GetData<DailyQuestData>().ActiveQuests.Add(50, {});
    }
    // Gives -1 when no record exists, which tells an achievement that was never advanced from one
    // standing at 0.
    int Value(int id) {
        const AchievementData* record = Get<AchievementDataProvider>().TryGetAchievement(id);
        return record ? record->Value : -1;
    }
};

}  // namespace

// Achievement 1 gets 1 from the plain event and 4 from the valued one, 5 in all. Achievement 2 has
// the same type but comes later in the list, so it gets no record.
TEST_F(AchievementEvents, APlainEventAdvancesOnlyTheFirstAchievementOfItsType) {
    auto& events = Get<IEventsLogger>();
    events.LogEvent(EventType::TestType);
    events.LogEventWithValue(EventType::TestType, 4);
    EXPECT_EQ(Value(1), 5);
    EXPECT_EQ(Value(2), -1) << "never advanced: no record";
    events.LogEvent(EventType::TestType1);
    EXPECT_EQ(Value(3), 1) << "the first of its type, though it lists parameters";
    EXPECT_EQ(Value(4), -1);
}

// Achievement 3 lists 7 and 8, so the first two rows take it to 1 and 2, and parameter 9 leaves it
// there. TestType with 7 then reaches achievement 2 alone. The last row shows that a parameterised
// event no achievement counts passes quietly, where a plain one throws.
TEST_F(AchievementEvents, AParameterisedEventAdvancesEveryAchievementThatListsTheParameter) {
    struct Case {
        EventType type;
        int parameter;
        int v1, v2, v3, v4;
    };
    auto& events = Get<IEventsLogger>();
    // Cumulative: each row follows the one before.
    for (const Case& c :
         {Case{EventType::TestType1, 7, -1, -1, 1, -1},
          Case{EventType::TestType1, 8, -1, -1, 2, -1},
          Case{EventType::TestType1, 9, -1, -1, 2, -1}, Case{EventType::TestType, 7, -1, 1, 2, -1},
          Case{EventType::TestType, 8, -1, 1, 2, -1},
          Case{EventType::CompleteAchievement, 7, -1, 1, 2, -1}}) {
        events.LogEventWithParameter(c.type, c.parameter);
        const std::string where =
            Quests::Config::EventTypeName(c.type) + " " + std::to_string(c.parameter);
        EXPECT_EQ(Value(1), c.v1) << where << ": no parameter list, never advanced";
        EXPECT_EQ(Value(2), c.v2) << where;
        EXPECT_EQ(Value(3), c.v3) << where;
        EXPECT_EQ(Value(4), c.v4) << where << ": no parameter list, never advanced";
    }
}

TEST_F(AchievementEvents, AnEventTypeNoAchievementUsesFailsBeforeAnyDailyTaskMoves) {
    auto& events = Get<IEventsLogger>();
    // The unary plus turns both lambdas into function pointers of one type, which the braced list
    // needs to deduce its element type.
    for (auto log :
         {+[](IEventsLogger& e) { e.LogEvent(EventType::CompleteAchievement); },
          +[](IEventsLogger& e) { e.LogEventWithValue(EventType::CompleteAchievement, 3); }}) {
        try {
            log(events);
            FAIL() << "no achievement counts CompleteAchievement";
        } catch (const QuestError& error) {
            EXPECT_STREQ(error.what(),
                         "Not found achievement data from trigger : CompleteAchievement");
        }
    }
    // The logger stays usable after the two failures: this event brings quest 50 to exactly 1.
    events.LogEvent(EventType::TestType);
    EXPECT_EQ(Saves().GetData<DailyQuestData>().ActiveQuests.Find(50)->Progress, 1);
}

// Stage 0 needs 3 and pays 10 coins, stage 1 needs 10 and pays 20, so the wallet goes from 10 to
// 30. After the second claim the stage is 2, past the last one, and a further claim throws even
// with the value at 12.
TEST_F(AchievementEvents, TargetsOfThreeAndTenClaimStageByStageAndNotifyOncePerRun) {
    auto& events = Get<IEventsLogger>();
    auto& notifications = Get<ShowNotificationCommand>();
    auto& claim = Make<ClaimAchievementRewardCommand>();
    auto& coin = scene.CreateGameObject("Coin").GetTransform();
    for (int i = 0; i < 3; ++i) events.LogEvent(EventType::TestType);
    EXPECT_TRUE(notifications.IsPlaying()) << "stage 0 reached";

    claim.Execute(*settings->AchievementsConfig->TasksData[0], coin, coin);
    const AchievementData& record = *Get<AchievementDataProvider>().TryGetAchievement(1);
    // The claim dropped the 3 events counted so far, so stage 1 starts from 0 and needs ten events
    // of its own.
    EXPECT_EQ(record, (AchievementData{0, 0, 1}));
    EXPECT_EQ(Profile().GetCurrencyCount(Currencies::COINS), 10) << "the first stage's reward";

    // Without this wait the first notification would still be playing, and the check after the
    // next ten events could not tell it from a second one.
    Seconds(3.0);  // the first notification has played
    ASSERT_FALSE(notifications.IsPlaying());
    for (int i = 0; i < 10; ++i) events.LogEvent(EventType::TestType);
    EXPECT_EQ(Value(1), 10) << "stage 1 reached";
    EXPECT_FALSE(notifications.IsPlaying()) << "the achievement was announced already this run";

    claim.Execute(*settings->AchievementsConfig->TasksData[0], coin, coin);
    EXPECT_EQ(*Get<AchievementDataProvider>().TryGetAchievement(1), (AchievementData{0, 0, 2}));
    EXPECT_EQ(Profile().GetCurrencyCount(Currencies::COINS), 30);
    events.LogEventWithValue(EventType::TestType, 12);
    EXPECT_EQ(Value(1), 12) << "a complete achievement keeps counting against its last target";
    EXPECT_THROW(claim.Execute(*settings->AchievementsConfig->TasksData[0], coin, coin), QuestError)
        << "nothing more to pay";
}

// Adding an id that exists throws and keeps the old record, so the value stays 4 and is not
// replaced by the empty one. A claim does not create a missing record either; it fails with the
// achievement's id.
TEST_F(AchievementEvents, RecordsAreAddedOnceAndAClaimNeedsOne) {
    auto& provider = Get<AchievementDataProvider>();
    provider.AddAchievement(9, {4, 0, 1});
    try {
        provider.AddAchievement(9, {});
        FAIL();
    } catch (const QuestError& error) {
        EXPECT_STREQ(error.what(), "Achievement : 9 already exist");
    }
    EXPECT_EQ(provider.TryGetAchievement(9)->Value, 4);
    auto& coin = scene.CreateGameObject("Coin").GetTransform();
    try {
        // The temporary task lives until the end of this full expression, so the reference passed
        // to Execute stays valid during the call.
        Make<ClaimAchievementRewardCommand>().Execute(*Task(12), coin, coin);
        FAIL();
    } catch (const QuestError& error) {
        EXPECT_STREQ(error.what(), "Not found saved data from achievement 12");
    }
}

TEST_F(AchievementEvents, RewardsPayTheirCurrencyAndAnUnknownOneFails) {
    auto& rewards = Get<CurrencyContentMapper>();
    // One list may name a currency more than once: keys get 2 and then 1, which makes 3.
    rewards.ApplyContent({Reward("keys", 2), Reward("coins", 30), Reward("keys", 1)});
    EXPECT_EQ(Profile().GetCurrencyCount(Currencies::KEYS), 3);
    EXPECT_EQ(Profile().GetCurrencyCount(Currencies::COINS), 30);
    try {
        rewards.ApplyContent(*Reward("gems", 5));
        FAIL();
    } catch (const QuestError& error) {
        EXPECT_STREQ(error.what(), "not found mapper from : gems");
    }
    // A change the wallet refuses pays nothing; the mapper logs it and goes on.
    EXPECT_NO_THROW(rewards.ApplyContent(*Reward("coins", -31)));
    // Taking 31 from 30 would leave -1, so the wallet refuses and the balance stays as it was.
    EXPECT_EQ(Profile().GetCurrencyCount(Currencies::COINS), 30);
}

TEST_F(AchievementEvents, ThreeStagesAreClaimedOneByOneUntilTheAchievementIsComplete) {
    // Task 7 is not in the installed configuration. The claim works from the task it is given and
    // the record saved under that task's id, which is why the record is added by hand below.
    const auto task =
        Paying(Task(7, {2, 4, 6}), {Reward("coins", 5), Reward("keys", 1), Reward("coins", 20)});
    auto& provider = Get<AchievementDataProvider>();
    auto& claim = Make<ClaimAchievementRewardCommand>();
    auto& coin = scene.CreateGameObject("Coin").GetTransform();
    provider.AddAchievement(7, {});
    struct Step {
        int coins;
        int keys;
    };
    // Wallet totals after each claim, not single rewards: 5 coins, then 1 key on top, then 20 more
    // coins for 25.
    const Step paid[] = {{5, 0}, {5, 1}, {25, 1}};
    for (int stage = 0; stage < 3; ++stage) {
        AchievementData& record = *provider.TryGetAchievement(7);
        EXPECT_EQ(record.Stage, stage);
        // Writes through the pointer into the saved record, standing in for events: 2, 4 and 6 for
        // stages 0, 1 and 2.
        record.Value = task->TargetOf(stage);
        claim.Execute(*task, coin, coin);
        EXPECT_EQ(*provider.TryGetAchievement(7), (AchievementData{0, 0, stage + 1}));
        EXPECT_EQ(Profile().GetCurrencyCount(Currencies::COINS), paid[stage].coins) << stage;
        EXPECT_EQ(Profile().GetCurrencyCount(Currencies::KEYS), paid[stage].keys) << stage;
    }
    // Stages count from zero, so a stage of 3 with three stages means that none is left.
    EXPECT_GE(provider.TryGetAchievement(7)->Stage, task->StageCount()) << "complete";
}
