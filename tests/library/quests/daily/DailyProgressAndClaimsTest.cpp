/*
 * Drives today's daily quests with events and claims, and checks progress, notifications and
 * payments. Events change the progress kept in the saved daily record, and crossing a target
 * announces the quest once. Claims mark that same record so that a second one pays nothing. No
 * daily draw runs here: the fixture fills in today's quests, and the bonus test clears the day's
 * flag itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "library/profile/Currencies.h"
#include "library/quests/daily/ClaimDailyQuestRewardCommand.h"
#include "library/quests/daily/ClaimExtraRewardCommand.h"
#include "library/quests/daily/DailyQuestsDataProvider.h"
#include "library/quests/events/IEventsLogger.h"
#include "library/quests/notifications/ShowNotificationCommand.h"
#include "library/quests/records/DailyQuestData.h"
#include "library/quests/rewards/CurrencyContentMapper.h"
#include "tests/library/quests/support/QuestTestKit.h"

using namespace QuestTests;
using TorvaneCommon::Quest::ClaimDailyQuestRewardCommand;
using TorvaneCommon::Quest::ClaimExtraRewardCommand;
using TorvaneCommon::Quest::DailyQuestsDataProvider;
using TorvaneCommon::Quest::IEventsLogger;
using TorvaneCommon::Quest::ShowNotificationCommand;
using TorvaneCommon::Quest::Scripts::Data::DailyQuestData;
using TorvaneCommon::UserProfile::Currencies;

namespace {

/// Today's quests set by hand: 31 (target 6, adds), 32 (target 6, rewrites), 33 (target 4,
/// parameters 1 and 2), and 34, a candidate that is not one of today's.
class DailyQuests : public QuestScene {
  protected:
    // The two achievements are needed because a plain or valued event fails when no achievement
    // has its type. Their target of 100 stays out of reach, so the notifications counted in these
    // tests come from daily quests only.
    void SetUp() override {
        counting = Paying(Task(31, {6}), {Reward("coins", 50)});
        rewriting = Rewriting(Task(32, {6}));
        listing = Listing(Task(33, {4}, EventType::TestType1), {1, 2});
        Install(Achievements({Task(1, {100}), Task(2, {100}, EventType::TestType1)}),
                Daily({Category(2, {{counting, 1}, {rewriting, 1}}),
                       Category(1, {{listing, 1}, {Task(34, {4}, EventType::TestType1), 1}})},
                      {Reward("coins", 100), Reward("coins", 200), Reward("keys", 3)}));
        auto& record = Saves().GetData<DailyQuestData>();
        // Task 34 is left out on purpose: it is configured but has no record, which makes it a
        // candidate only.
        for (int id : {31, 32, 33}) record.ActiveQuests.Add(id, {});
    }
    // Use only with the ids of today's quests; for another id the lookup gives null and this would
    // dereference it.
    int Progress(int id) { return Get<DailyQuestsDataProvider>().TryGetDailyQuest(id)->Progress; }
    int Coins() { return Profile().GetCurrencyCount(Currencies::COINS); }
    Engine::Transform& Anywhere() { return scene.CreateGameObject("Coin").GetTransform(); }

    std::shared_ptr<TaskData> counting, rewriting, listing;
};

}  // namespace

// Against targets of 6, quest 31 adds up to 5, 8 and 15, while 32 takes each value as it comes: 5,
// 3 and 7. Quest 31 crosses on the second event and 32 on the third.
TEST_F(DailyQuests, AValueAddsUpUnlessTheTriggerRewritesAndReachingTheTargetNotifiesOnce) {
    auto& events = Get<IEventsLogger>();
    auto& notifications = Get<ShowNotificationCommand>();
    events.LogEventWithValue(EventType::TestType, 5);
    EXPECT_EQ(Progress(31), 5);
    EXPECT_EQ(Progress(32), 5);
    EXPECT_FALSE(notifications.IsPlaying());

    events.LogEventWithValue(EventType::TestType, 3);
    EXPECT_EQ(Progress(31), 8) << "5 + 3";
    EXPECT_EQ(Progress(32), 3) << "rewritten";
    EXPECT_TRUE(notifications.IsPlaying()) << "31 crossed its target of 6";
    // The queue does not count the notification being played, so one crossing leaves it at 0 and
    // the second raises it to 1.
    EXPECT_EQ(notifications.CountQueued(), 0u);

    events.LogEventWithValue(EventType::TestType, 7);
    EXPECT_EQ(Progress(31), 15) << "counting goes on past the target";
    EXPECT_EQ(Progress(32), 7);
    EXPECT_EQ(notifications.CountQueued(), 1u) << "32 crossed now; 31 is not announced again";
    // These take 32 to 1 and then 9, a second crossing of 6 that must stay silent.
    events.LogEventWithValue(EventType::TestType, 1);
    events.LogEventWithValue(EventType::TestType, 9);
    EXPECT_EQ(notifications.CountQueued(), 1u) << "32 fell below and rose again: announced already";
}

TEST_F(DailyQuests, ParameterisedEventsAdvanceOnlyTodaysTasksThatListTheParameter) {
    auto& events = Get<IEventsLogger>();
    // Quest 33 lists 1 and 2, so parameter 2 counts and 5 does not.
    events.LogEventWithParameter(EventType::TestType1, 2);
    events.LogEventWithParameter(EventType::TestType1, 5);
    EXPECT_EQ(Progress(33), 1);
    events.LogEvent(EventType::TestType1);
    EXPECT_EQ(Progress(33), 2) << "a plain event counts for every task of its type";
    EXPECT_EQ(Get<DailyQuestsDataProvider>().TryGetDailyQuest(34), nullptr)
        << "a candidate that is not one of today's gets no record";
    // The type fits quests 31 and 32, but neither has a parameter list, so nothing moves.
    events.LogEventWithParameter(EventType::TestType, 1);
    EXPECT_EQ(Progress(31), 0) << "a trigger without parameters never counts parameterised events";
}

TEST_F(DailyQuests, ClaimingPaysOnceAndOnlyForTodaysQuests) {
    auto& claim = Make<ClaimDailyQuestRewardCommand>();
    auto& coin = Anywhere();
    int walletEvents = 0;
    // The handler refers to walletEvents, so the subscription is declared after it and is
    // destroyed first.
    auto listening = Profile().OnWalletUpdated.Subscribe([&] { ++walletEvents; });

    claim.Execute(*counting, coin, coin);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(walletEvents, 1);
    EXPECT_TRUE(Get<DailyQuestsDataProvider>().TryGetDailyQuest(31)->GettingReward);
    claim.Execute(*counting, coin, coin);
    EXPECT_EQ(Coins(), 50) << "claimed twice, paid once";

    // A separate task object with the id of the candidate. There is no record for 34 today, so the
    // claim returns without paying or raising a wallet event.
    const auto notToday = Task(34, {4}, EventType::TestType1);
    claim.Execute(*notToday, coin, coin);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(walletEvents, 1);
    Get<IEventsLogger>().LogEventWithValue(EventType::TestType, 2);
    EXPECT_EQ(Progress(31), 2) << "a claimed quest keeps counting";
}

// The steps run 0, 1, 2 and back to 0, paying 100 coins, 200 coins, 3 keys and 100 coins again.
// The doubled claim on each day would show up in both the totals and the steps if it counted.
TEST_F(DailyQuests, SuccessiveClaimedDaysPayTheBonusEntriesInTurnAndWrapAround) {
    auto& bonus = Make<ClaimExtraRewardCommand>();
    auto& provider = Get<DailyQuestsDataProvider>();
    auto& record = Saves().GetData<DailyQuestData>();
    const auto& entries = settings->DailyQuestsConfig->ExtraReward;
    auto& coin = Anywhere();
    std::vector<int> steps;
    for (int day = 0; day < 4; ++day) {
        steps.push_back(record.ExtraRewardStep);
        // Chosen before the claim, since the first Execute moves the step. The second call is thus
        // given the same reward again.
        const auto& reward = *entries[static_cast<std::size_t>(record.ExtraRewardStep)];
        bonus.Execute(reward, coin, coin);
        bonus.Execute(reward, coin, coin);  // a second claim on one day does nothing
        record.GettingExtraReward = false;  // what the next draw does
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(Coins(), 100 + 200 + 100);
    EXPECT_EQ(Profile().GetCurrencyCount(Currencies::KEYS), 3);

    // Four paid claims have left the step at 1. With the flag set, the refusal must come before
    // the step is changed.
    record.GettingExtraReward = true;
    EXPECT_FALSE(provider.TryGetExtraReward());
    EXPECT_EQ(record.ExtraRewardStep, 1) << "a refused claim does not move the step";
}
