#pragma once
#include <string>

#include "engine/resources/Json.h"

namespace Larkspindle {

/// What a stage's throws came to in a balancing run.
struct StageTally {
    std::string stage;
    int throws = 0;
    int cleared = 0;
    int strikes = 0;
    int fallen = 0;
    double seconds = 0.0;

    /// Adds one throw's verdict: pins down, whether all fell, seconds from release to verdict.
    void Add(int fallenPins, bool strike, double throwSeconds);
    /// Share of throws that cleared the stage, 0 to 1.
    double ClearRate() const { return throws > 0 ? static_cast<double>(cleared) / throws : 0.0; }
    /// The stage's report line: {"stage", "throws", "cleared", "strikes", "meanFallen",
    /// "meanSeconds"}.
    Engine::Json ToJson() const;
    /// The counts of a report line written by ToJson (the means are not read back); throws
    /// when the line is not one.
    static StageTally FromJson(const Engine::Json& line);
};

}  // namespace Larkspindle
