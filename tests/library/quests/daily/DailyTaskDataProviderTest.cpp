/*
 * Checks how DailyTaskDataProvider picks a day's tasks from weighted categories. Three tests give
 * it a generator with a fixed seed and repeat the draw over many simulated days, then look at the
 * size, order and frequency of what comes out. The last test feeds it configurations that cannot
 * be drawn and compares the error texts. Ids and DrawFailure turn a drawn map and a failed draw
 * into plain values to compare.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "library/quests/QuestError.h"
#include "library/quests/daily/DailyTaskDataProvider.h"
#include "tests/library/quests/support/QuestTestKit.h"

using namespace QuestTests;
using TorvaneCommon::Quest::DailyTaskDataProvider;
using TorvaneCommon::Quest::QuestError;
using TorvaneCommon::Quest::Scripts::Data::DailyQuestData;

namespace {

// Keeps the map's own order, which the category test relies on, and expects each drawn record to
// start with zero progress and GettingReward unset.
std::vector<int> Ids(const DailyQuestData::Map& map) {
    std::vector<int> ids;
    for (const auto& [id, quest] : map) {
        EXPECT_EQ(quest.Progress, 0);
        EXPECT_FALSE(quest.GettingReward);
        ids.push_back(id);
    }
    return ids;
}

// Gives the message of the QuestError a draw raises. A draw that succeeds gives an empty text,
// which matches none of the expected messages; an exception of another type leaves the function
// and fails the test.
std::string DrawFailure(DailyQuestsConfig& config) {
    Engine::Random random(3);
    DailyTaskDataProvider draw(config, random);
    try {
        draw.GetTasks({});
    } catch (const QuestError& error) {
        return error.what();
    }
    return {};
}

}  // namespace

TEST(DailyTaskDataProvider, ASizeOfTwoOfThreeEqualWeightsAlwaysDrawsTwoDifferentTasks) {
    auto config = Daily({Category(2, {{Task(1), 1}, {Task(2), 1}, {Task(3), 1}})});
    Engine::Random random(5);
    // One generator serves all 300 days. Making it inside the loop would restart it from seed 5
    // and repeat a single draw.
    DailyTaskDataProvider draw(*config, random);
    std::map<int, int> seen;
    for (int day = 0; day < 300; ++day) {
        const std::vector<int> ids = Ids(draw.GetTasks({}));
        ASSERT_EQ(ids.size(), 2u);
        ASSERT_NE(ids[0], ids[1]);
        for (int id : ids) ++seen[id];
    }
    ASSERT_EQ(seen.size(), 3u) << "every candidate comes up, the first one too";
    // Two places for three equal candidates give each task a chance of 2/3 a day, so about 200 of
    // 300 days. The standard deviation is near 8, so 40 leaves ample room for chance.
    for (const auto& [id, times] : seen) EXPECT_NEAR(times, 200, 40) << "task " << id;
}

TEST(DailyTaskDataProvider, ASizeEqualToTheCandidatesDrawsAllOfThemCategoryByCategory) {
    // Task 3 has weight 0 and must still come out, because a size of 3 leaves none of the three
    // candidates behind.
    auto config = Daily(
        {Category(3, {{Task(1), 5}, {Task(2), 1}, {Task(3), 0}}), Category(1, {{Task(9), 2}})});
    Engine::Random random(8);
    DailyTaskDataProvider draw(*config, random);
    for (int day = 0; day < 20; ++day) {
        std::vector<int> ids = Ids(draw.GetTasks({}));
        ASSERT_EQ(ids.size(), 4u);
        EXPECT_EQ(ids.back(), 9) << "the second category comes after the first";
        // The order inside a category is left open, so the 9 is taken off and the rest sorted
        // before comparing.
        ids.pop_back();
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    }
}

TEST(DailyTaskDataProvider, WeightsSetHowOftenACandidateIsDrawn) {
    auto config = Daily({Category(1, {{Task(1), 1}, {Task(2), 3}})});
    Engine::Random random(21);
    DailyTaskDataProvider draw(*config, random);
    int heavy = 0;
    constexpr int Days = 4000;
    for (int day = 0; day < Days; ++day) heavy += Ids(draw.GetTasks({})).front() == 2 ? 1 : 0;
    // Weights 1 and 3 give task 2 a share of 3 / (1 + 3) = 0.75.
    EXPECT_NEAR(heavy / static_cast<double>(Days), 0.75, 0.03);
}

TEST(DailyTaskDataProvider, ADrawThatCannotBeMadeFailsInsteadOfDrawingForEver) {
    struct Case {
        const char* what;
        std::shared_ptr<DailyQuestsConfig> config;
        const char* failure;
    };
    const auto shared = Task(4);
    // In the zero-weight case three candidates would cover the size of 2, but task 3 alone can be
    // drawn, so the second place cannot be filled.
    const Case cases[] = {
        {"fewer candidates than the size", Daily({Category(3, {{Task(1), 1}, {Task(2), 1}})}),
         "Not enough tasks in the category"},
        {"one task listed twice", Daily({Category(2, {{shared, 1}, {shared, 1}})}),
         "Not enough tasks in the category"},
        {"candidates a draw from 1 never reaches",
         Daily({Category(2, {{Task(1), 0}, {Task(2), 0}, {Task(3), 5}})}),
         "Not enough tasks in the category"},
        {"a negative weight", Daily({Category(1, {{Task(1), 3}, {Task(2), -1}})}),
         "Daily task 2 has a negative weight"},
        {"one task in two categories",
         Daily({Category(1, {{shared, 1}}), Category(1, {{shared, 1}})}),
         "Daily task 4 is drawn by two categories"},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawFailure(*c.config), c.failure) << c.what;
}
