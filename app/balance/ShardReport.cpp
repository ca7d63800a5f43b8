/*
 * Writes and reads the header that opens a share's report, and merges the share reports of one run
 * into a single report. Merging takes the files one by one, checking each header against the first
 * file's before its stage lines are accepted. Once all files are in, the lines are put in the
 * run's stage order and printed, followed by a summary computed from them. The output is opened
 * only after these checks, so a merge refused with status 2 leaves an existing report file as it
 * was.
 */
#include "app/balance/ShardReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "app/LaunchOptions.h"
#include "app/balance/BalanceSummary.h"
#include "app/balance/BalanceWorkers.h"
#include "app/balance/ReportLines.h"

namespace Larkspindle {

Engine::Json ShardHeader::ToJson() const {
    Engine::Json header = Engine::Json::object();
    header["index"] = index;
    header["of"] = of;
    header["seed"] = seed;
    header["throws"] = throws;
    // The skill as the command line wrote it, not the float's every binary digit.
    header["skill"] = std::stod(fmt::format("{}", skill));
    header["stages"] = stages;
    return Engine::Json{{"balanceShard", header}};
}

ShardHeader ShardHeader::FromJson(const Engine::Json& line) {
    const Engine::Json& header = line.at("balanceShard");
    ShardHeader shard;
    shard.index = header.at("index").get<int>();
    shard.of = header.at("of").get<int>();
    shard.seed = header.at("seed").get<std::uint64_t>();
    shard.throws = header.at("throws").get<int>();
    shard.skill = header.at("skill").get<float>();
    shard.stages = header.at("stages").get<std::vector<std::string>>();
    // Share 0 of 4 or 5 of 4 is refused here; the merge's count of shares relies on each index
    // lying within 1 to `of`.
    if (shard.of < 1 || shard.index < 1 || shard.index > shard.of) {
        throw std::runtime_error("its share is not K of N with 1 <= K <= N");
    }
    return shard;
}

bool ShardHeader::SameRunAs(const ShardHeader& other) const {
    // Exact comparison of the floats works because the merge reads both from header text: the same
    // decimal, say 0.7, parses to the same float each time.
    return of == other.of && seed == other.seed && throws == other.throws && skill == other.skill &&
           stages == other.stages;
}

namespace {

/// Gathers the shares of one run and checks that each stage's line comes once, from the
/// share that plays it.
class ShardMerge {
  public:
    void Add(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot be read");
        std::string text;
        if (!std::getline(in, text)) throw std::runtime_error("is empty");
        const ShardHeader header = ShardHeader::FromJson(Engine::Json::parse(text));
        if (run_ && !header.SameRunAs(*run_)) {
            throw std::runtime_error(
                "is a share of another run (seed, throws, skill or stages differ)");
        }
        // The set refuses an index it already holds, so the same share given twice stops the merge
        // even when the two files are identical.
        if (!shares_.insert(header.index).second) {
            throw std::runtime_error("repeats share " + std::to_string(header.index));
        }
        if (!run_) run_ = header;
        const std::vector<std::string> own = ShardStages(header.stages, header.index, header.of);
        while (std::getline(in, text)) {
            if (text.empty()) continue;
            const std::string stage = StageTally::FromJson(Engine::Json::parse(text)).stage;
            // Refuses both a stage that belongs to another share and a second line for a stage
            // already taken.
            if (std::find(own.begin(), own.end(), stage) == own.end() || lines_.count(stage)) {
                throw std::runtime_error("has a line for " + stage +
                                         " that its share does not play");
            }
            // The text is kept as read: a tally from FromJson has no pin or second totals, so
            // writing it out again would turn both means into 0.
            lines_[stage] = text;
        }
    }

    /// The stage lines in catalogue order; throws when a share or a stage is missing.
    std::vector<std::string> Lines() const {
        if (!run_) throw std::runtime_error("no share was given");
        // Indexes are distinct and within range, so the count alone proves that all are present:
        // with `of` at 3, shares 1 and 3 give 2 and the merge stops.
        if (static_cast<int>(shares_.size()) != run_->of) {
            throw std::runtime_error("only " + std::to_string(shares_.size()) + " of " +
                                     std::to_string(run_->of) + " shares were given");
        }
        std::vector<std::string> lines;
        for (const std::string& stage : run_->stages) {
            const auto line = lines_.find(stage);
            // Add refuses surplus lines but not absent ones, so a share report that ended early
            // between two lines is caught here.
            if (line == lines_.end()) throw std::runtime_error("no share has a line for " + stage);
            lines.push_back(line->second);
        }
        return lines;
    }

  private:
    std::optional<ShardHeader> run_;
    std::set<int> shares_;
    std::map<std::string, std::string> lines_;
};

constexpr int UsageError = 2;

}  // namespace

int MergeBalanceReports(const LaunchOptions& options) {
    ShardMerge merge;
    for (const std::string& file : options.balanceMerge) {
        try {
            merge.Add(file);
        } catch (const std::exception& error) {
            // Add's own messages begin with a verb, so that the file name in front completes the
            // sentence, as in "a.txt is empty".
            std::fprintf(stderr, "--balance-merge: %s %s\n", file.c_str(), error.what());
            return UsageError;
        }
    }
    std::vector<std::string> lines;
    try {
        lines = merge.Lines();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "--balance-merge: %s\n", error.what());
        return UsageError;
    }
    // The shares are accepted by now, so a failure from here on, such as a report file that cannot
    // be opened, returns 1 and not the usage status.
    try {
        ReportLines out(options.reportFile);
        for (const std::string& line : lines) out.Add(line);
        out.Add(BalanceSummaryOfLines(lines).dump());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "--balance-merge: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace Larkspindle
