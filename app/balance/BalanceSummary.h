#pragma once
#include <string>
#include <vector>

#include "app/balance/StageTally.h"
#include "engine/resources/Json.h"

namespace Larkspindle {

/// The closing line of a balancing report over `tallies`, in report order: {"summary":
/// {"stages", "throws", "cleared", "strikes", "clearRate", "hardest", "easiest"}}; the first of
/// equally hard (or easy) stages is named.
Engine::Json BalanceSummary(const std::vector<StageTally>& tallies);

/// The same closing line over report lines written by StageTally::ToJson; throws when one is
/// not such a line.
Engine::Json BalanceSummaryOfLines(const std::vector<std::string>& lines);

}  // namespace Larkspindle
