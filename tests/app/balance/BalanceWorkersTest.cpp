/*
 * These tests run the game as a child process in its balancing mode and compare what it prints and
 * reports. CatalogueOf builds an asset folder with a chosen list of stages, and its Balance method
 * starts runs that differ only in the options a test adds. The main rule under test is that job
 * counts, shares and merging leave the report text unchanged. Other tests feed the merge
 * hand-written share files, or call the share splitter and the command line parser directly in
 * this process.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/balance/BalanceWorkers.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/support/TempFolder.h"

using AppTests::GameExit;
using AppTests::RunGameIn;
using EngineTests::TempFolder;

namespace {

/// The shipped assets seen through links, but for a catalogue of the given stage templates.
struct CatalogueOf {
    TempFolder folder;
    // Declared after `folder` because its initialiser uses it, and members are initialised in
    // declaration order.
    std::filesystem::path assets = folder / "assets";

    explicit CatalogueOf(const std::vector<std::string>& stages) {
        const std::filesystem::path shipped = LARKSPINDLE_ASSETS_DIR;
        // Settings is a real directory here, not a link. With a link to the whole directory,
        // writing the catalogue below would land in the shipped assets.
        std::filesystem::create_directories(assets / "Settings");
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            if (entry.path().filename() != "Settings") {
                std::filesystem::create_directory_symlink(entry.path(),
                                                          assets / entry.path().filename());
            }
        }
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "Settings")) {
            // The shipped catalogue gets no link, because the write at the end of the constructor
            // would follow it and overwrite the shipped file.
            if (entry.path().filename() != "LevelsContainer.json") {
                std::filesystem::create_symlink(entry.path(),
                                                assets / "Settings" / entry.path().filename());
            }
        }
        // Every stage becomes a level of its own with that single stage, and the same names go
        // into `allStagesPath` in the same order. Two stages therefore give two levels.
        Engine::Json catalogue{
            {"type", "LevelsContainer"},
            {"levels", Engine::Json::array()},
            {"allStagesPath", stages},
            {"randomLevelsInfo", {{"MinStagesCount", 1}, {"MaxStagesCount", 1}}}};
        for (const std::string& stage : stages) {
            catalogue["levels"].push_back({{"stagesPath", {stage}}});
        }
        TempFolder::Write(assets / "Settings" / "LevelsContainer.json", catalogue.dump());
    }

    /// A balancing run of the game over this catalogue; `report` names its report file.
    GameExit Balance(const std::string& report, std::vector<std::string> options) const {
        // Throws and seed are fixed, so two runs over one catalogue can be compared as text. With
        // 2 throws a stage, a catalogue of two stages adds up to 4 throws in the summary.
        std::vector<std::string> arguments{"--balance", "--assets", assets.string(),
                                           "--throws",  "2",        "--seed",
                                           "11",        "--report", (folder / report).string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        // This folder lives only for the one call. The report goes to the catalogue's own
        // `folder`, so Report can still read it after the run.
        TempFolder output;
        return RunGameIn(output, arguments);
    }
    std::string Report(const std::string& name) const { return TempFolder::Read(folder / name); }
};

// Takes the strings by value because argv needs writable char pointers; they point into
// `arguments`, which lives until the parser returns. The program name fills slot 0. An empty
// result means the options were accepted, while a number is the exit status to end with.
std::optional<int> Parse(std::vector<std::string> arguments, Larkspindle::LaunchOptions& options) {
    std::vector<char*> argv{const_cast<char*>("larkspindle")};
    for (auto& argument : arguments) argv.push_back(argument.data());
    return Larkspindle::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

// The newline at the end of the text adds no extra entry, so the size is the number of lines
// written. Empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// The single-job run is the reference, and every other way of doing the same work must reproduce
// its text exactly.
TEST(BalanceWorkers, TheReportIsTheSameForEveryJobCountAndEverySplitIntoShares) {
    // Stage_03 stands before Stage_01 so that catalogue order can be told apart from sorted order.
    const CatalogueOf catalogue({"Stages/Stage_03", "Stages/Stage_01"});
    const GameExit alone = catalogue.Balance("one.jsonl", {"--jobs", "1"});
    ASSERT_EQ(alone.status, 0) << alone.err;
    const std::vector<std::string> lines = Lines(alone.out);
    // Two stage lines in catalogue order, then the summary.
    ASSERT_EQ(lines.size(), 3u) << alone.out;
    EXPECT_EQ(Engine::Json::parse(lines[0])["stage"], "Stages/Stage_03");
    EXPECT_EQ(Engine::Json::parse(lines[1])["stage"], "Stages/Stage_01");
    EXPECT_EQ(Engine::Json::parse(lines[2])["summary"]["throws"], 4);
    EXPECT_EQ(catalogue.Report("one.jsonl"), alone.out);

    // More jobs than stages: a third worker with nothing to play must not alter the output.
    const GameExit three = catalogue.Balance("three.jsonl", {"--jobs", "3"});
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_EQ(three.out, alone.out);
    EXPECT_EQ(catalogue.Report("three.jsonl"), alone.out);

    // Each share plays one stage; merged in either order they are the whole run.
    ASSERT_EQ(catalogue.Balance("share2.jsonl", {"--shard", "2/2"}).status, 0);
    // Share 1 also uses two jobs, so splitting into shares and into workers is tried together.
    ASSERT_EQ(catalogue.Balance("share1.jsonl", {"--shard", "1/2", "--jobs", "2"}).status, 0);
    EXPECT_EQ(Lines(catalogue.Report("share1.jsonl")).size(), 2u) << "its header and its stage";
    TempFolder output;
    // The shares are passed with 2 before 1, yet the result must equal the single run, so the
    // merge has to restore catalogue order itself.
    const GameExit merged =
        RunGameIn(output, {"--balance-merge", (catalogue.folder / "share2.jsonl").string(),
                           (catalogue.folder / "share1.jsonl").string(), "--report",
                           (output / "merged.jsonl").string()});
    ASSERT_EQ(merged.status, 0) << merged.err;
    EXPECT_EQ(merged.out, alone.out);
    EXPECT_EQ(TempFolder::Read(output / "merged.jsonl"), alone.out);
}

TEST(BalanceWorkers, AStageWhoseWorkerFailsIsNamedAndTheRunEndsWithoutASummary) {
    // The second name is listed in the catalogue, but the fixture writes no stage template for it,
    // so its worker fails while the other stage can be played.
    const CatalogueOf catalogue({"Stages/Stage_01", "Stages/Stage_Missing"});
    const GameExit run = catalogue.Balance("report.jsonl", {"--jobs", "2"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the worker playing Stages/Stage_Missing failed"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Stage_Missing.json"), std::string::npos)
        << "its log says why: " << run.err;
    // The finished stage keeps its line in the report. The summary is left out, so a partial run
    // cannot be mistaken for a whole one.
    const std::vector<std::string> lines = Lines(catalogue.Report("report.jsonl"));
    ASSERT_EQ(lines.size(), 1u) << "the good stage's line only";
    EXPECT_EQ(Engine::Json::parse(lines[0])["stage"], "Stages/Stage_01");
}

TEST(BalanceWorkers, MergingRefusesSharesThatAreNotEveryShareOfOneRunOnceEach) {
    TempFolder folder;
    // Writes a share file by hand: a header line with the run's settings and full stage list, then
    // one result line for each name in `stageLines`. Returns the file's path. Index, seed and
    // stage lines can be set apart from each other, which lets a header disagree with its results.
    const auto share = [&](const std::string& name, int index, int of, int seed,
                           const std::vector<std::string>& stageLines) {
        Engine::Json header{{"balanceShard",
                             {{"index", index},
                              {"of", of},
                              {"seed", seed},
                              {"throws", 2},
                              {"skill", 0.8},
                              {"stages", {"Stages/A", "Stages/B"}}}}};
        std::string text = header.dump() + "\n";
        for (const std::string& stage : stageLines) {
            text += Engine::Json{{"stage", stage}, {"throws", 2},       {"cleared", 1},
                                 {"strikes", 0},   {"meanFallen", 1.0}, {"meanSeconds", 5.0}}
                        .dump() +
                    "\n";
        }
        TempFolder::Write(folder / name, text);
        return (folder / name).string();
    };
    const std::string first = share("1.jsonl", 1, 2, 5, {"Stages/A"});
    const std::string second = share("2.jsonl", 2, 2, 5, {"Stages/B"});
    // The same share as `second` but for seed 6 instead of 5, which is enough to make it part of a
    // different run.
    const std::string otherSeed = share("2-other.jsonl", 2, 2, 6, {"Stages/B"});
    const std::string wrongStage = share("2-wrong.jsonl", 2, 2, 5, {"Stages/A"});
    const std::string noLine = share("2-empty.jsonl", 2, 2, 5, {});
    TempFolder::Write(folder / "blank.jsonl", "");
    // Each case starts with the valid first share, so the refusal comes from what is missing or
    // from the file beside it. `says` is a piece of the expected error message.
    const struct {
        std::vector<std::string> files;
        std::string says;
    } cases[] = {
        {{first}, "only 1 of 2 shares"},
        {{first, first}, "repeats share 1"},
        {{first, otherSeed}, "another run"},
        {{first, wrongStage}, "does not play"},
        {{first, noLine}, "no share has a line for Stages/B"},
        {{first, (folder / "blank.jsonl").string()}, "is empty"},
        {{first, (folder / "absent.jsonl").string()}, "cannot be read"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.says);
        std::vector<std::string> arguments{"--balance-merge"};
        arguments.insert(arguments.end(), bad.files.begin(), bad.files.end());
        TempFolder output;
        const GameExit merged = RunGameIn(output, arguments);
        // A refused merge ends with status 2 and prints nothing to standard output, so no
        // half-merged report can be taken for a result.
        EXPECT_EQ(merged.status, 2);
        EXPECT_NE(merged.err.find(bad.says), std::string::npos) << merged.err;
        EXPECT_EQ(merged.out, "");
    }
    TempFolder output;
    // The same two valid shares, given in reverse, merge into lines ordered by the header's stage
    // list.
    const GameExit good = RunGameIn(output, {"--balance-merge", second, first});
    ASSERT_EQ(good.status, 0) << good.err;
    const std::vector<std::string> lines = Lines(good.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Engine::Json::parse(lines[0])["stage"], "Stages/A");
    EXPECT_EQ(Engine::Json::parse(lines[1])["stage"], "Stages/B");
    // Each share's line has one cleared throw, and the summary adds them: 1 + 1 = 2.
    EXPECT_EQ(Engine::Json::parse(lines[2])["summary"]["cleared"], 2);
}

// Stages are dealt out in turn and shares count from 1. With two shares, A, C and E at positions
// 0, 2 and 4 go to share 1, and B and D to share 2.
TEST(BalanceWorkers, SharesInterleaveTheStagesAndTogetherHoldEachOnce) {
    const std::vector<std::string> stages{"A", "B", "C", "D", "E"};
    EXPECT_EQ(Larkspindle::ShardStages(stages, 1, 2), (std::vector<std::string>{"A", "C", "E"}));
    EXPECT_EQ(Larkspindle::ShardStages(stages, 2, 2), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(Larkspindle::ShardStages(stages, 1, 1), stages);
    EXPECT_TRUE(Larkspindle::ShardStages(stages, 7, 7).empty()) << "more shares than stages";
}

TEST(BalanceWorkers, CountsAndSharesOutsideTheirRangeAreUsageErrors) {
    // A share is written index/count with the index from 1 to the count, so 0/2 and 3/2 are both
    // out of range. The last two lists are wrong by combination: jobs without a balancing run, and
    // two modes at once.
    const std::vector<std::vector<std::string>> bad{
        {"--balance", "--jobs", "0"},
        {"--balance", "--jobs", "-2"},
        {"--balance", "--shard", "3/2"},
        {"--balance", "--shard", "0/2"},
        {"--balance", "--shard", "2"},
        {"--balance", "--shard", "1/2/3"},
        {"--balance", "--throws", "0"},
        {"--jobs", "2"},
        {"--balance", "--balance-merge", "a.jsonl"},
    };
    for (const std::vector<std::string>& arguments : bad) {
        // Reads the second argument, so every list above needs at least two entries.
        SCOPED_TRACE(arguments[1] + " " + arguments.back());
        Larkspindle::LaunchOptions options;
        // The capture must be ended by GetCapturedStderr before the next pass starts another;
        // gtest allows only one at a time.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse(arguments, options), 2);
        EXPECT_NE(testing::internal::GetCapturedStderr(), "") << "it says what is wrong";
    }
    Larkspindle::LaunchOptions options;
    // Valid values return no exit status and land in the options: 2/3 is split into share 2 of 3.
    EXPECT_EQ(Parse({"--balance", "--jobs", "8", "--shard", "2/3"}, options), std::nullopt);
    EXPECT_EQ(options.balanceJobs, 8);
    EXPECT_EQ(options.balanceShard, 2);
    EXPECT_EQ(options.balanceShards, 3);
}
