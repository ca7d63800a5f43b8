#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Larkspindle {

struct LaunchOptions;

/// Whether these options ask for a balancing run that plays its stage templates in worker
/// processes (every balancing run but a worker itself).
bool IsBalanceCoordinator(const LaunchOptions& options);

/// The seed of one stage template's throws: from the run's seed and the stage's name alone, so
/// that a stage plays the same throws whichever worker, share or machine plays it.
std::uint64_t StageSeed(std::uint64_t seed, const std::string& stage);

/// The stage templates share `shard` of `shards` (from 1) plays: every shards-th one,
/// starting at the shard-th, so that each share gets easy and hard stages alike.
std::vector<std::string> ShardStages(const std::vector<std::string>& stages, int shard, int shards);

/// Plays the stage templates (one share of them with --shard) in `options.balanceJobs` worker
/// processes of the game, each stage in a fresh one seeded by StageSeed, and prints their lines
/// in catalogue order, then the summary (a share starts with its header instead and has no
/// summary); also to the report file. The process exit status: 0, or 1 when a worker failed.
int RunBalanceWorkers(const LaunchOptions& options);

}  // namespace Larkspindle
