/*
 * Folds stage tallies into one closing JSON object; report lines are first parsed back into
 * tallies, so both entry points share the same arithmetic.
 */
#include "app/balance/BalanceSummary.h"

#include <cmath>

namespace Larkspindle {

Engine::Json BalanceSummary(const std::vector<StageTally>& tallies) {
    StageTally total{"all"};
    const StageTally* hardest = nullptr;
    const StageTally* easiest = nullptr;
    for (const StageTally& tally : tallies) {
        total.throws += tally.throws;
        total.cleared += tally.cleared;
        total.strikes += tally.strikes;
        // Strict comparisons keep the earlier stage on a tie.
        if (!hardest || tally.ClearRate() < hardest->ClearRate()) hardest = &tally;
        if (!easiest || tally.ClearRate() > easiest->ClearRate()) easiest = &tally;
    }
    Engine::Json summary = Engine::Json::object();
    summary["stages"] = tallies.size();
    summary["throws"] = total.throws;
    summary["cleared"] = total.cleared;
    summary["strikes"] = total.strikes;
    // The rate comes from the summed counts rather than an average of stage rates, and is rounded
    // to three decimals: 0.6667 becomes 0.667.
    summary["clearRate"] = std::round(total.ClearRate() * 1000.0) / 1000.0;
    // Without tallies both pointers stay null and these two keys are left out.
    if (hardest) summary["hardest"] = hardest->stage;
    if (easiest) summary["easiest"] = easiest->stage;
    return Engine::Json{{"summary", summary}};
}

Engine::Json BalanceSummaryOfLines(const std::vector<std::string>& lines) {
    std::vector<StageTally> tallies;
    for (const std::string& line : lines)
        tallies.push_back(StageTally::FromJson(Engine::Json::parse(line)));
    return BalanceSummary(tallies);
}

}  // namespace Larkspindle
