#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/LaunchOptions.h"
#include "app/balance/BalanceRun.h"
#include "app/balance/StageTally.h"
#include "engine/core/Scene.h"
#include "engine/resources/Json.h"
#include "game/level/Generator.h"
#include "game/level/LevelsContainer.h"
#include "tests/engine/support/TempFolder.h"

using Larkspindle::StageTally;

namespace {

std::vector<Engine::Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

/// A balancing run over the shipped game and catalogue, in-process, to its end.
struct BalanceRun {
    EngineTests::TempFolder folder;
    std::vector<std::string> stages;
    std::vector<Engine::Json> lines;

    BalanceRun(int throws, std::uint64_t seed) {
        Larkspindle::HeadlessGame game(LARKSPINDLE_ASSETS_DIR, folder / "data", seed);
        game.LoadScene("Game");
        auto* generator =
            game.GetRuntime().GetActiveScene()->FindObjectOfType<Bowling::Generator>(true);
        stages = Larkspindle::StageTemplates(*generator->levelsContainer);
        Larkspindle::LaunchOptions options;
        options.balanceThrows = throws;
        options.reportFile = (folder / "balance.jsonl").string();
        Larkspindle::StartBalance(game.GetRuntime(), options);
        for (int i = 0;
             i < Larkspindle::BalanceFrameBudget(options) && !game.GetRuntime().IsQuitRequested();
             ++i) {
            game.RunFrames(1);
        }
        lines = ReadLines(folder / "balance.jsonl");
    }
};

}  // namespace

TEST(Balance, EveryStageTemplateGetsItsThrowsAndOneLineThenASummary) {
    BalanceRun run(2, 3);
    ASSERT_FALSE(run.stages.empty());
    ASSERT_EQ(run.lines.size(), run.stages.size() + 1);
    int throws = 0;
    int cleared = 0;
    for (size_t i = 0; i < run.stages.size(); ++i) {
        const Engine::Json& line = run.lines[i];
        SCOPED_TRACE(line.dump());
        EXPECT_EQ(line["stage"], run.stages[i]);
        EXPECT_EQ(line["throws"], 2);
        EXPECT_LE(line["cleared"].get<int>(), 2);
        EXPECT_LE(line["strikes"].get<int>(), line["cleared"].get<int>());
        // The verdict waits 1.5 seconds after the ball stops, and the ball flies for a while.
        EXPECT_GT(line["meanSeconds"].get<double>(), 2.5);
        EXPECT_LT(line["meanSeconds"].get<double>(), 60.0) << "every throw reached a verdict";
        EXPECT_GE(line["meanFallen"].get<double>(), line["cleared"].get<int>() / 2.0);
        throws += line["throws"].get<int>();
        cleared += line["cleared"].get<int>();
    }
    const Engine::Json& summary = run.lines.back()["summary"];
    EXPECT_EQ(summary["stages"], run.stages.size());
    EXPECT_EQ(summary["throws"], throws);
    EXPECT_EQ(summary["cleared"], cleared);
}

TEST(Balance, TheSameSeedGivesTheSameReport) {
    BalanceRun first(1, 9);
    BalanceRun second(1, 9);
    ASSERT_FALSE(first.lines.empty());
    EXPECT_EQ(first.lines, second.lines);
}

TEST(Balance, TheStageListHoldsThePoolThenStagesOnlyHandMadeLevelsUse) {
    Bowling::LevelsContainer catalogue;
    catalogue.allStagesPath = {"Stages/B", "Stages/A"};
    catalogue.levels = {Bowling::Level{{"Stages/A", "Stages/C"}},
                        Bowling::Level{{"Stages/C", "Stages/D"}}};
    EXPECT_EQ(Larkspindle::StageTemplates(catalogue),
              (std::vector<std::string>{"Stages/B", "Stages/A", "Stages/C", "Stages/D"}));
}

TEST(Balance, AStageLineCountsClearsStrikesAndMeans) {
    StageTally tally{"Stages/Stage_04"};
    tally.Add(0, false, 4.0);
    tally.Add(3, false, 5.0);
    tally.Add(10, true, 6.5);
    EXPECT_EQ(tally.ToJson().dump(),
              R"({"stage":"Stages/Stage_04","throws":3,"cleared":2,"strikes":1,"meanFallen":4.33,)"
              R"("meanSeconds":5.17})");
    EXPECT_NEAR(tally.ClearRate(), 2.0 / 3.0, 1e-9);
    EXPECT_EQ(StageTally{"Stages/Empty"}.ToJson()["meanFallen"], 0.0) << "no throws, no division";
}
