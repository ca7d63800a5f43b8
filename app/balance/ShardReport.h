#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/Json.h"

namespace Larkspindle {

struct LaunchOptions;

/// What every share of one balancing run has in common, written as the first line of a
/// share's report so that merging can check that the shares belong together and are all there.
struct ShardHeader {
    int index = 1;  // which share, from 1
    int of = 1;     // how many shares
    std::uint64_t seed = 0;
    int throws = 0;
    float skill = 0.0f;
    std::vector<std::string> stages;  // every stage template of the run, in catalogue order

    /// The header line: {"balanceShard": {"index", "of", "seed", "throws", "skill", "stages"}}.
    Engine::Json ToJson() const;
    /// Reads a header line; throws when the line is not one.
    static ShardHeader FromJson(const Engine::Json& line);
    /// Whether two shares come from the same run (all but the index agree).
    bool SameRunAs(const ShardHeader& other) const;
};

/// Merges the share reports `options.balanceMerge` into the report one run over every stage
/// would have printed, on standard output and to the report file. Returns the exit status:
/// 0, or 2 with a message when the files are not every share of one run, once each.
int MergeBalanceReports(const LaunchOptions& options);

}  // namespace Larkspindle
