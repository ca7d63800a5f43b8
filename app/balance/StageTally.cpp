/*
 * Keeps running totals of a stage's throws and derives the means only when the report line is
 * written.
 */
#include "app/balance/StageTally.h"

#include <cmath>

namespace Larkspindle {

namespace {

/// Two decimals are all a designer reads; fewer digits keep the lines stable across machines.
double Rounded(double value) {
    return std::round(value * 100.0) / 100.0;
}

}  // namespace

void StageTally::Add(int fallenPins, bool strike, double throwSeconds) {
    ++throws;
    if (fallenPins > 0) ++cleared;
    if (strike) ++strikes;
    fallen += fallenPins;
    seconds += throwSeconds;
}

Engine::Json StageTally::ToJson() const {
    Engine::Json line = Engine::Json::object();
    line["stage"] = stage;
    line["throws"] = throws;
    line["cleared"] = cleared;
    line["strikes"] = strikes;
    // The cast keeps the fraction: 20 pins over 3 throws give 6.67, not 6. A stage without throws
    // reports 0 instead of dividing by zero.
    line["meanFallen"] = throws > 0 ? Rounded(static_cast<double>(fallen) / throws) : 0.0;
    line["meanSeconds"] = throws > 0 ? Rounded(seconds / throws) : 0.0;
    return line;
}

StageTally StageTally::FromJson(const Engine::Json& line) {
    // `fallen` and `seconds` stay 0, so the result serves for counts and ClearRate, not for means.
    StageTally tally;
    tally.stage = line.at("stage").get<std::string>();
    tally.throws = line.at("throws").get<int>();
    tally.cleared = line.at("cleared").get<int>();
    tally.strikes = line.at("strikes").get<int>();
    return tally;
}

}  // namespace Larkspindle
