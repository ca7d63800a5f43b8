/*
 * Checks the rules quest configuration has to keep, from single tasks up to the content shipped
 * with the game. The first tests build tasks and configurations in memory and ask them for stages,
 * texts, problems and lookups. Later ones load JSON assets through the resource module, which
 * needs the quest types registered first, and compare pointers to see that parts are shared. The
 * installer tests show that a bad configuration is refused before it is bound, and that the
 * shipped one is accepted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "library/quests/QuestError.h"
#include "library/quests/installers/RegisterQuestTypes.h"
#include "tests/engine/resources/AssetFolder.h"
#include "tests/library/quests/support/QuestTestKit.h"

using namespace QuestTests;
using TorvaneCommon::Quest::QuestError;

namespace {

/// The message `call` fails with, or an empty text when it does not fail.
template <class Call>
std::string FailureOf(Call call) {
    // Only QuestError is turned into text. Another exception type passes through and fails the
    // calling test, so it cannot be mistaken for an expected refusal.
    try {
        call();
    } catch (const QuestError& error) {
        return error.what();
    }
    return {};
}

}  // namespace

// Out-of-range stages are moved to the nearest valid one: -1 becomes 0 with target 3, while 3 and
// 7 become 2 with target 25. A finished achievement can thus still show a target.
TEST(TaskData, StagesCountFromZeroAndAFinishedTaskKeepsItsLastTarget) {
    const auto task = Task(1, {3, 10, 25});
    EXPECT_EQ(task->StageCount(), 3);
    struct Case {
        int stage;
        int clamped;
        int target;
    };
    for (const Case& c : {Case{-1, 0, 3}, Case{0, 0, 3}, Case{1, 1, 10}, Case{2, 2, 25},
                          Case{3, 2, 25}, Case{7, 2, 25}}) {
        EXPECT_EQ(task->ClampStage(c.stage), c.clamped) << "stage " << c.stage;
        EXPECT_EQ(task->TargetOf(c.stage), c.target) << "stage " << c.stage;
    }
    EXPECT_EQ(task->RewardOf(2).Amount, 30);
    // RewardOf does not clamp as TargetOf does. Stage 3 of a three-stage task fails here, where
    // clamping would pay the last reward again.
    EXPECT_NE(FailureOf([&] { task->RewardOf(3); }), "") << "a finished task pays nothing more";
}

TEST(TaskData, DescriptionsReplaceEveryPlaceholderAndKeepOtherBraces) {
    auto task = Task(1, {5, 12});
    task->MetaData->Description = "Hit {0} pins, then {0} more {1} {";
    // Stage 1 has target 12, which replaces both {0} marks. The {1} and the unclosed brace are
    // kept as plain text.
    EXPECT_EQ(task->DescriptionOf(1), "Hit 12 pins, then 12 more {1} {");
    task->MetaData->Description = "No target here";
    EXPECT_EQ(task->DescriptionOf(0), "No target here");
}

TEST(TaskData, FindProblemNamesWhatKeepsATaskFromBeingUsed) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; each
        // changes the task it is handed.
        void (*spoil)(TaskData&);
        const char* problem;
    };
    const Case cases[] = {
        {"no texts", [](TaskData& t) { t.MetaData.reset(); }, "no MetaData"},
        {"no trigger", [](TaskData& t) { t.TriggerData.reset(); }, "no TriggerData"},
        {"no stage",
         [](TaskData& t) {
             // Both lists are emptied together. Clearing the conditions alone would also break the
             // rule of one reward per condition, and the message would then depend on which check
             // comes first.
             t.ConditionData.clear();
             t.RewardData.clear();
         },
         "no ConditionData"},
        {"a stage without reward", [](TaskData& t) { t.RewardData.pop_back(); },
         "one RewardData entry per ConditionData entry"},
        {"a zero target", [](TaskData& t) { t.ConditionData[1]->Value = 0; },
         "the target of stage 1 is below 1"},
    };
    // The unspoiled task has no problem, so what the cases below report comes from the spoiling
    // alone.
    EXPECT_EQ(Task(1, {3, 10})->FindProblem(), "");
    for (const Case& c : cases) {
        // Built afresh for each case, as spoiling changes the task in place.
        auto task = Task(9, {3, 10});
        c.spoil(*task);
        // The message must name both the broken rule and the task id, so that a designer can find
        // the asset at fault.
        const std::string problem = task->FindProblem();
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
        EXPECT_NE(problem.find("task 9"), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(AchievementsConfig, LooksUpTheFirstOrEveryAchievementOfAnEventType) {
    const auto first = Task(1, {3});
    const auto other = Task(2, {3}, EventType::TestType1);
    const auto second = Task(3, {3});
    const auto config = Achievements({first, other, second});
    // Compares addresses: the lookup hands out the configured task itself, and of 1 and 3, which
    // share a type, the one listed first.
    EXPECT_EQ(&config->GetAchievementByType(EventType::TestType), first.get());
    EXPECT_EQ(config->GetAchievementsByType(EventType::TestType),
              (AchievementsConfig::TaskList{first, second}));
    // The two lookups treat an unused type differently: the list version returns an empty list,
    // the single version throws.
    EXPECT_TRUE(config->GetAchievementsByType(EventType::CompleteAchievement).empty());
    EXPECT_EQ(FailureOf([&] { config->GetAchievementByType(EventType::CompleteAchievement); }),
              "Not found achievement data from trigger : CompleteAchievement");
}

TEST(DailyQuestsConfig, FindsTasksByIdAndByEventTypeAcrossCategoriesInOrder) {
    const auto a = Task(201, {5});
    const auto b = Task(202, {5}, EventType::TestType1);
    const auto c = Task(203, {5});
    // Task a is listed in both categories, so a search by event type meets it twice, in category
    // order: a, c, a.
    const auto config = Daily({Category(1, {{a, 1}, {b, 1}}), Category(1, {{c, 1}, {a, 2}})});

    EXPECT_EQ(&config->GetTaskById(203), c.get());
    EXPECT_EQ(FailureOf([&] { config->GetTaskById(99); }), "Not found data from daily task : 99");

    DailyQuestsConfig::TaskList tasks;
    EXPECT_TRUE(config->TryGetTasksByEventType(tasks, EventType::TestType));
    EXPECT_EQ(tasks, (DailyQuestsConfig::TaskList{a, c, a})) << "a task listed twice counts twice";
    // The failed search also empties the caller's list, which still held three tasks, so old
    // results cannot be taken for new ones.
    EXPECT_FALSE(config->TryGetTasksByEventType(tasks, EventType::CompleteAchievement));
    EXPECT_TRUE(tasks.empty());
}

TEST(QuestDesignerFiles, ReadTasksWithSharedPartsAndTellAnAbsentParameterListFromAnEmptyOne) {
    TestSupport::AssetFolder assets;
    assets.Write("T/Count", R"({"type": "TriggerData", "EventType": "TestType1"})");
    // An event type can be written as a name or as a number; the 2 here reads as TestType1, as the
    // last check confirms.
    assets.Write("T/Empty", R"({"type": "TriggerData", "EventType": 2, "Parameters": []})");
    assets.Write("T/Pins", R"({"type": "TriggerData", "EventType": "TestType",
                              "Rewrite": true, "Parameters": [4, 9]})");
    assets.Write("C/Five", R"({"type": "ConditionData", "Value": 5})");
    assets.Write("R/Keys", R"({"type": "RewardData", "Type": "keys", "Amount": 2})");
    assets.Write("M/Pins", R"({"type": "MetaData", "Name": "pins", "Description": "Hit {0}"})");
    // Two tasks with the same content name their parts by path. Loading both must give one object
    // per path, which the pointer comparisons below rely on.
    for (const char* name : {"A", "B"}) {
        assets.Write(std::string("Tasks/") + name,
                     std::string(R"({"type": "TaskData", "Id": 1, "MetaData": "M/Pins",
                                     "TriggerData": "T/Pins", "ConditionData": ["C/Five", "C/Five"],
                                     "RewardData": ["R/Keys", "R/Keys"]})"));
    }
    Engine::Runtime runtime;
    auto& resources =
        runtime.AddModule(std::make_unique<Engine::Resources>(runtime, assets.Root()));
    // Has to come before the first Load, because the type names in the JSON are looked up in this
    // registry.
    TorvaneCommon::Quest::RegisterQuestTypes(resources.GetTypeRegistry());

    const auto a = resources.Load<TaskData>("Tasks/A");
    const auto b = resources.Load<TaskData>("Tasks/B");
    EXPECT_EQ(a->TriggerData, b->TriggerData) << "one trigger asset, shared";
    // Naming one asset twice in a list gives the same object twice, so changing one entry would
    // change both.
    EXPECT_EQ(a->ConditionData[0], a->ConditionData[1]);
    EXPECT_EQ(a->RewardData[1]->Amount, 2);
    EXPECT_TRUE(a->TriggerData->Rewrite);
    EXPECT_TRUE(a->TriggerData->ListsParameter(9));
    EXPECT_FALSE(a->TriggerData->ListsParameter(5));
    EXPECT_EQ(a->DescriptionOf(0), "Hit 5");

    const auto count = resources.Load<Quests::Config::TriggerData>("T/Count");
    const auto empty = resources.Load<Quests::Config::TriggerData>("T/Empty");
    EXPECT_FALSE(count->Parameters.has_value());
    // Stops the test when the list is absent, since the next line reads through the optional.
    ASSERT_TRUE(empty->Parameters.has_value());
    EXPECT_TRUE(empty->Parameters->empty());
    EXPECT_EQ(empty->EventType, EventType::TestType1);
}

// The problem column holds a fragment of the expected message, such as the id of the faulty task.
// InstallBindings must throw before it binds the achievements, so a refused configuration leaves
// no such binding behind.
TEST(QuestSettingsInstaller, RefusesConfigurationsTheModuleCannotRunOn) {
    struct Case {
        const char* what;
        std::shared_ptr<AchievementsConfig> achievements;
        std::shared_ptr<DailyQuestsConfig> daily;
        const char* problem;
    };
    auto noTrigger = Task(3, {2});
    // Removes the trigger from an otherwise usable task, so task 3 is at fault while task 1 beside
    // it is not.
    noTrigger->TriggerData.reset();
    const Case cases[] = {
        {"an achievement without trigger", Achievements({Task(1, {2}), noTrigger}),
         Daily({Category(1, {{Task(5), 1}})}), "task 3"},
        {"a daily task with a zero target", Achievements({}),
         Daily({Category(1, {{Task(6, {0}), 1}})}), "task 6"},
        {"no bonus", Achievements({}), Daily({Category(1, {{Task(5), 1}})}, {}), "ExtraReward"},
        {"no daily configuration", Achievements({}), nullptr, "both configurations"},
    };
    for (const Case& c : cases) {
        TorvaneCommon::Quest::QuestSettingsInstaller settings;
        settings.AchievementsConfig = c.achievements;
        settings.DailyQuestsConfig = c.daily;
        Engine::Runtime runtime;
        Engine::DiContainer container(runtime, nullptr);
        const std::string failure = FailureOf([&] { settings.InstallBindings(container); });
        EXPECT_NE(failure.find(c.problem), std::string::npos) << c.what << ": " << failure;
        EXPECT_FALSE(container.HasBinding<AchievementsConfig>()) << c.what;
    }
}

TEST(ShippedQuestContent, LoadsWithSharedPartsAndEveryRuleTheModuleNeeds) {
    Engine::Runtime runtime;
    auto& resources =
        runtime.AddModule(std::make_unique<Engine::Resources>(runtime, LARKSPINDLE_ASSETS_DIR));
    TorvaneCommon::Quest::RegisterQuestTypes(resources.GetTypeRegistry());
    const auto settings = resources.Load<TorvaneCommon::Quest::QuestSettingsInstaller>(
        "Quests/QuestSettingsInstaller");
    Engine::DiContainer container(runtime, nullptr);
    // An assertion, not an expectation: the lines below dereference both configurations, and a
    // successful install means that both are present.
    ASSERT_NO_THROW(settings->InstallBindings(container));

    const AchievementsConfig& achievements = *settings->AchievementsConfig;
    const DailyQuestsConfig& daily = *settings->DailyQuestsConfig;
    ASSERT_GE(achievements.TasksData.size(), 5u);
    std::set<int> achievementIds;
    for (const auto& task : achievements.TasksData) {
        // The second member of the result is false when the id was already in the set. Saved
        // records are found by id, so two achievements with one id would share a record.
        EXPECT_TRUE(achievementIds.insert(task->Id).second) << "id " << task->Id << " twice";
        EXPECT_GE(task->StageCount(), 2) << task->GetName();
        EXPECT_LE(task->StageCount(), 4) << task->GetName();
        for (const auto& reward : task->RewardData)
            EXPECT_TRUE(reward->Type == "coins" || reward->Type == "keys") << task->GetName();
    }
    // The claim of a last stage logs it: some achievement has to count it.
    EXPECT_FALSE(achievements.GetAchievementsByType(EventType::CompleteAchievement).empty());

    EXPECT_GT(daily.RefreshInterval, 0);
    EXPECT_EQ(daily.ExtraReward.size(), 3u);
    ASSERT_GE(daily.Categories.size(), 2u);
    ASSERT_LE(daily.Categories.size(), 3u);
    std::set<int> dailyIds;
    bool sharedTrigger = false;
    for (const auto& category : daily.Categories) {
        // A category that draws 2 must offer at least 3 items, otherwise each day would bring the
        // same quests.
        EXPECT_GE(static_cast<int>(category->Items.size()), category->Size + 1)
            << "a draw should have a choice";
        for (const auto& item : category->Items) {
            EXPECT_GT(item.Weight, 0);
            EXPECT_TRUE(dailyIds.insert(item.TaskData->Id).second) << "id " << item.TaskData->Id;
            // Compares trigger pointers, not contents, so it turns true only when both sides name
            // the same asset. One match anywhere is enough.
            for (const auto& achievement : achievements.TasksData)
                sharedTrigger |= achievement->TriggerData == item.TaskData->TriggerData;
        }
    }
    EXPECT_TRUE(sharedTrigger) << "daily tasks and achievements share trigger assets";
}
