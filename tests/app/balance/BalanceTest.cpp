/*
 * Plays the shipped game through automatic balancing runs and checks the JSON-lines report they
 * write, then checks the stage list and the tally arithmetic on small hand-made data. The run
 * struct does all its work in its constructor: it loads the game scene, collects the stage
 * templates, starts the run, steps frames until a quit is requested or the frame budget is spent,
 * and reads the report back. The tests then compare the `stages` and `lines` it leaves behind, and
 * one also records verdicts and button presses through the `watch` callback.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/LaunchOptions.h"
#include "app/balance/BalanceRun.h"
#include "app/balance/StageTally.h"
#include "engine/core/Scene.h"
#include "engine/resources/Json.h"
#include "engine/ui/Button.h"
#include "game/level/Generator.h"
#include "game/level/LevelController.h"
#include "game/level/LevelsContainer.h"
#include "game/ui/screens/EndScreen.h"
#include "game/ui/screens/RestartScreen.h"
#include "tests/engine/support/TempFolder.h"

using Larkspindle::StageTally;

namespace {

// A file that cannot be opened gives an empty list rather than an error, so callers check the
// number of lines before they index into them.
std::vector<Engine::Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

/// A balancing run over the shipped game and catalogue, in-process, to its end; `watch` sees
/// the game scene before the first frame.
struct BalanceRun {
    EngineTests::TempFolder folder;
    std::vector<std::string> stages;
    std::vector<Engine::Json> lines;

    BalanceRun(int throws, std::uint64_t seed, float skill = Larkspindle::LaunchOptions{}.skill,
               const std::function<void(Engine::Scene&)>& watch = {}) {
        // The game lives only as long as this constructor. Pointers and references into its scene
        // must not be used once the run is built; `stages` and `lines` stay.
        Larkspindle::HeadlessGame game(LARKSPINDLE_ASSETS_DIR, folder / "data", seed);
        game.LoadScene("Game");
        Engine::Scene& scene = *game.GetRuntime().GetActiveScene();
        auto* generator = scene.FindObjectOfType<Bowling::Generator>(true);
        stages = Larkspindle::StageTemplates(*generator->levelsContainer);
        Larkspindle::LaunchOptions options;
        options.balanceThrows = throws;
        options.skill = skill;
        options.reportFile = (folder / "balance.jsonl").string();
        Larkspindle::StartBalance(game.GetRuntime(), options);
        if (watch) watch(scene);
        // The budget bounds a run that never asks to quit: it then fails on its report instead of
        // hanging the suite.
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
        // A strike is also a clear, so strikes can never outnumber clears.
        EXPECT_LE(line["strikes"].get<int>(), line["cleared"].get<int>());
        // The verdict waits 1.5 seconds after the ball stops, and the ball flies for a while.
        EXPECT_GT(line["meanSeconds"].get<double>(), 2.5);
        EXPECT_LT(line["meanSeconds"].get<double>(), 60.0) << "every throw reached a verdict";
        // A cleared throw fells at least one pin. With one clear in the two throws, the mean is at
        // least 1 / 2 = 0.5.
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
    // Without this check two empty reports would compare equal and the test would pass with
    // nothing measured.
    ASSERT_FALSE(first.lines.empty());
    EXPECT_EQ(first.lines, second.lines);
}

TEST(Balance, EachThrowMovesOnThroughTheOverlayItsVerdictBrings) {
    std::vector<std::string> flow;  // outlives the run's subscriptions
    std::vector<Engine::Subscription> watching;
    // Makes a handler that appends a fixed word. It keeps only the pointer to that word, which is
    // enough because string literals last for the whole program.
    const auto note = [&flow](const char* what) { return [&flow, what] { flow.push_back(what); }; };
    // A loose aim, so that some throws miss every pin and lose.
    BalanceRun run(1, 5, 0.0f, [&](Engine::Scene& scene) {
        auto& end = *scene.FindObjectOfType<Bowling::EndScreen>(true);
        auto& dead = *scene.FindObjectOfType<Bowling::RestartScreen>(true);
        watching.push_back(end.nextLevelButton->onClick.Subscribe(note("next")));
        watching.push_back(dead.restartButton->onClick.Subscribe(note("restart")));
        // No expected sequence contains "revive". It is recorded so that such a press would upset
        // the entry count below.
        watching.push_back(dead.continueByAdsButton->onClick.Subscribe(note("revive")));
        watching.push_back(Bowling::LevelController::OnLevelStateChanged.Subscribe(
            [&flow](Bowling::LevelState state) {
                // Other level states are left out, so `flow` holds verdicts and presses alone.
                if (state == Bowling::LevelState::Win) flow.push_back("won");
                if (state == Bowling::LevelState::Lose) flow.push_back("lost");
            }));
    });
    // The state event is reached through the class, not through one scene, so its handler is let
    // go here, once the run is over.
    watching.clear();
    ASSERT_EQ(run.lines.size(), run.stages.size() + 1);
    const Engine::Json& summary = run.lines.back()["summary"];
    const int throws = summary["throws"];
    const int cleared = summary["cleared"];
    ASSERT_GT(cleared, 0);
    ASSERT_LT(cleared, throws) << "the seed and aim should give both verdicts";

    // Every verdict but the last is followed by the press its overlay offers, and by nothing else.
    ASSERT_EQ(flow.size(), static_cast<size_t>(2 * throws - 1));
    int won = 0;
    // Verdicts sit at even positions and presses at odd ones, so the loop steps by two and the
    // last verdict has no press to check.
    for (size_t i = 0; i < flow.size(); i += 2) {
        SCOPED_TRACE("throw " + std::to_string(i / 2 + 1));
        EXPECT_TRUE(flow[i] == "won" || flow[i] == "lost") << flow[i];
        if (flow[i] == "won") ++won;
        if (i + 1 < flow.size()) {
            EXPECT_EQ(flow[i + 1], flow[i] == "won" ? "next" : "restart");
        }
    }
    EXPECT_EQ(won, cleared) << "each throw's verdict is counted once";
}

TEST(Balance, TheStageListHoldsThePoolThenStagesOnlyHandMadeLevelsUse) {
    Bowling::LevelsContainer catalogue;
    catalogue.allStagesPath = {"Stages/B", "Stages/A"};
    catalogue.levels = {Bowling::Level{{"Stages/A", "Stages/C"}},
                        Bowling::Level{{"Stages/C", "Stages/D"}}};
    // The pool keeps its own order, B before A, without sorting. A is not repeated for the first
    // level, C is added once although both levels use it, and D comes last.
    EXPECT_EQ(Larkspindle::StageTemplates(catalogue),
              (std::vector<std::string>{"Stages/B", "Stages/A", "Stages/C", "Stages/D"}));
}

TEST(Balance, AStageLineCountsClearsStrikesAndMeans) {
    StageTally tally{"Stages/Stage_04"};
    tally.Add(0, false, 4.0);
    tally.Add(3, false, 5.0);
    tally.Add(10, true, 6.5);
    // The throws fell 0, 3 and 10 pins: 13 / 3 is reported as 4.33 and 15.5 / 3 as 5.17. Two
    // throws felled something, hence two clears. Comparing the dumped text also fixes the order of
    // the keys.
    EXPECT_EQ(tally.ToJson().dump(),
              R"({"stage":"Stages/Stage_04","throws":3,"cleared":2,"strikes":1,"meanFallen":4.33,)"
              R"("meanSeconds":5.17})");
    // The rate is not rounded like the reported means, so it can be held to a tight tolerance.
    EXPECT_NEAR(tally.ClearRate(), 2.0 / 3.0, 1e-9);
    EXPECT_EQ(StageTally{"Stages/Empty"}.ToJson()["meanFallen"], 0.0) << "no throws, no division";
}
