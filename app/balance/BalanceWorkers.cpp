/*
 * Spreads a balancing run over worker processes and merges what they report. RunBalanceWorkers has
 * one worker list the stages, then passes the list, or one share of it, to StagePlayers, which
 * keeps a limited number of workers running and releases their lines in list order. Results come
 * back through an exit status and a report file in the scratch folder, named after the stage's
 * index. Each stage's seed depends on the run's seed and the stage name, so neither the number of
 * jobs nor the order in which workers end changes it.
 */
#include "app/balance/BalanceWorkers.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>

#include "app/LaunchOptions.h"
#include "app/balance/BalanceSummary.h"
#include "app/balance/ReportLines.h"
#include "app/balance/ScratchFolder.h"
#include "app/balance/ShardReport.h"
#include "app/balance/WorkerProcesses.h"

namespace Larkspindle {

namespace {

// What every worker is told, whatever it plays: the same game, the same aim, the same ads.
std::vector<std::string> CommonArguments(const LaunchOptions& options, const std::string& report) {
    // The caller must add --balance-list or --balance-stage: with --balance alone,
    // IsBalanceCoordinator would hold for the worker as well.
    std::vector<std::string> arguments{"--headless", "--balance", "--assets", options.assetsDir,
                                       "--ads",      options.ads, "--report", report};
    if (!options.remoteSettings.empty()) {
        arguments.insert(arguments.end(), {"--remote-settings", options.remoteSettings});
    }
    if (options.verbose) arguments.push_back("--verbose");
    return arguments;
}

// A failed worker's log says why; a good one's would only repeat the start-up lines many times.
void ShowLog(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) std::fprintf(stderr, "  %s\n", line.c_str());
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // Blank lines are dropped, so the first entry is the first line with content.
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The stage list is the game scene's own catalogue, as a worker reads it.
std::vector<std::string> ListStages(const LaunchOptions& options, const ScratchFolder& scratch) {
    const std::filesystem::path list = scratch.Path() / "stages.txt";
    std::vector<std::string> arguments = CommonArguments(options, list.string());
    arguments.push_back("--balance-list");
    const std::filesystem::path log = scratch.Path() / "stages.log";
    WorkerProcesses workers;
    workers.Start(arguments, log);
    if (workers.WaitForOne().status != 0) {
        ShowLog(log);
        throw std::runtime_error("the game could not list its stage templates");
    }
    return ReadLines(list);
}

// A worker's report holds its one stage's line, then its own summary.
std::optional<std::string> StageLineOf(const std::filesystem::path& report,
                                       const std::string& stage) {
    const std::vector<std::string> lines = ReadLines(report);
    if (lines.empty()) return std::nullopt;
    // With exceptions turned off, malformed text yields a discarded value, which fails the object
    // test below and counts as a missing line instead of ending the run here.
    const Engine::Json line = Engine::Json::parse(lines.front(), nullptr, false);
    if (!line.is_object() || line.value("stage", std::string()) != stage) return std::nullopt;
    return lines.front();
}

/// Plays each stage in a worker of its own, at most `jobs` at once, and hands on their lines
/// in the order of `stages` as soon as every earlier one is in.
class StagePlayers {
  public:
    StagePlayers(const LaunchOptions& options, std::uint64_t seed, const ScratchFolder& scratch,
                 ReportLines& out)
        : options_(options), seed_(seed), scratch_(scratch), out_(out) {}

    /// Plays every stage; the lines it handed on, or nothing when a worker failed.
    std::optional<std::vector<std::string>> Play(const std::vector<std::string>& stages) {
        stages_ = stages;
        lines_.assign(stages.size(), std::nullopt);
        bool failed = false;
        size_t next = 0;
        // Each round fills the free job slots, then waits for one worker to end. After a failure
        // no further stage starts, but the workers still running are collected before Play
        // returns.
        while (next < stages_.size() || workers_.Running() > 0) {
            while (!failed && next < stages_.size() &&
                   workers_.Running() < static_cast<size_t>(options_.balanceJobs)) {
                StartStage(next++);
            }
            // After a failure, unstarted stages keep the outer condition true; leaving here avoids
            // waiting for a worker when none is running.
            if (workers_.Running() == 0) break;
            // CollectOne stands first so that it runs even after a failure. With the operands
            // swapped, the short circuit would skip it, the running count would never drop and the
            // loop would not end.
            failed = !CollectOne() || failed;
        }
        if (failed) return std::nullopt;
        std::vector<std::string> lines;
        for (const auto& line : lines_) lines.push_back(*line);
        return lines;
    }

  private:
    std::filesystem::path ReportOf(size_t stage) const {
        return scratch_.Path() / fmt::format("stage-{}.jsonl", stage);
    }
    std::filesystem::path LogOf(size_t stage) const {
        return scratch_.Path() / fmt::format("stage-{}.log", stage);
    }

    void StartStage(size_t index) {
        const std::string& stage = stages_[index];
        std::vector<std::string> arguments = CommonArguments(options_, ReportOf(index).string());
        // The stage's own seed is passed rather than the run's, and fmt writes the skill in the
        // shortest form that reads back as the same number.
        arguments.insert(arguments.end(), {"--balance-stage", stage, "--seed",
                                           std::to_string(StageSeed(seed_, stage)), "--throws",
                                           std::to_string(options_.balanceThrows), "--skill",
                                           fmt::format("{}", options_.skill)});
        // Workers end in any order, so the process id is what leads back to the stage index.
        playing_[workers_.Start(arguments, LogOf(index))] = index;
    }

    bool CollectOne() {
        const WorkerProcesses::Ended ended = workers_.WaitForOne();
        const size_t index = playing_.at(ended.id);
        // The system may give an ended worker's id to a later one, so the entry is removed at
        // once.
        playing_.erase(ended.id);
        const std::string& stage = stages_[index];
        if (ended.status == 0) lines_[index] = StageLineOf(ReportOf(index), stage);
        // The slot is still empty after a non-zero status, and also after a zero status whose
        // report does not start with this stage's line; both count as failure.
        if (!lines_[index]) {
            std::fprintf(stderr, "balance: the worker playing %s failed (status %d); its log:\n",
                         stage.c_str(), ended.status);
            ShowLog(LogOf(index));
            return false;
        }
        while (handedOn_ < lines_.size() && lines_[handedOn_]) out_.Add(*lines_[handedOn_++]);
        return true;
    }

    // The options, the scratch folder and the output are held by reference and must outlive this
    // object.
    const LaunchOptions& options_;
    std::uint64_t seed_;
    const ScratchFolder& scratch_;
    ReportLines& out_;
    std::vector<std::string> stages_;
    std::vector<std::optional<std::string>> lines_;
    // Index of the first stage whose line has not been handed on. If stage 1 ends before stage 0,
    // its line waits; once stage 0 is in, both go out and this becomes 2. A failed stage leaves
    // its slot empty and so holds back every later line.
    size_t handedOn_ = 0;
    std::map<pid_t, size_t> playing_;
    WorkerProcesses workers_;
};

std::uint64_t RunSeed(const LaunchOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    // Two 32-bit draws form the high and low halves. The cast comes before the shift, since
    // shifting a 32-bit value by 32 is undefined.
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) | device();
    std::fprintf(stderr, "balance: seed %llu (give --seed to play the same throws again)\n",
                 static_cast<unsigned long long>(seed));
    return seed;
}

}  // namespace

bool IsBalanceCoordinator(const LaunchOptions& options) {
    return options.balance && options.balanceStage.empty() && !options.balanceList;
}

std::uint64_t StageSeed(std::uint64_t seed, const std::string& stage) {
    // FNV-1a over the name, then SplitMix64's finaliser so that near names and seeds spread.
    std::uint64_t value = 14695981039346656037ull ^ seed;
    // Reading the bytes as unsigned keeps non-ASCII names from being sign-extended where char is
    // signed, which would change the seed between platforms. The multiplication wraps modulo 2^64
    // by design of the hash.
    for (unsigned char c : stage) value = (value ^ c) * 1099511628211ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

std::vector<std::string> ShardStages(const std::vector<std::string>& stages, int shard,
                                     int shards) {
    std::vector<std::string> share;
    // With seven stages and three shares, share 1 gets indices 0, 3, 6 and share 2 gets 1, 4. Both
    // numbers must be at least 1: a step of zero would never advance. A share numbered beyond the
    // last stage is empty.
    for (size_t i = static_cast<size_t>(shard - 1); i < stages.size();
         i += static_cast<size_t>(shards)) {
        share.push_back(stages[i]);
    }
    return share;
}

int RunBalanceWorkers(const LaunchOptions& options) {
    try {
        // Declared before the players, which refer to it, so it is destroyed after them.
        const ScratchFolder scratch(true);
        if (!scratch.IsUsed()) throw std::runtime_error("no temporary folder for the workers");
        // Drawn once, so that the share header and every worker's seed come from the same number.
        const std::uint64_t seed = RunSeed(options);
        const std::vector<std::string> stages = ListStages(options, scratch);
        const bool sharded = options.balanceShards > 0;
        ReportLines out(options.reportFile);
        if (sharded) {
            // The header goes out before any stage line and carries the full stage list, not just
            // this share's.
            out.Add(ShardHeader{options.balanceShard, options.balanceShards, seed,
                                options.balanceThrows, options.skill, stages}
                        .ToJson()
                        .dump());
        }
        StagePlayers players(options, seed, scratch, out);
        const auto lines = players.Play(
            sharded ? ShardStages(stages, options.balanceShard, options.balanceShards) : stages);
        // Lines handed on before the failure have already gone to the output, but no summary
        // follows them.
        if (!lines) return 1;
        if (!sharded) out.Add(BalanceSummaryOfLines(*lines).dump());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "balance: %s\n", error.what());
        return 1;
    }
}

}  // namespace Larkspindle
