// Peak resident memory of the shipped game, and whether it grows: a headless autoplay run of many
// attempts, and a windowed one (on the display, or a private Xvfb) of 30 attempts played in real
// time, whose resident memory is read at the end of each attempt. Growth is what attempt 30 holds
// over attempt 5, once the caches of the first attempts have filled.
// Usage: bench_PeakMemoryBench [windowed attempts] [headless attempts]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/GameProcess.h"

namespace {

constexpr double MiBPerMB = 1e6 / (1024.0 * 1024.0);
constexpr double HeadlessGoalMiB = 40.0;
constexpr double WindowedGoalMB = 150.0;
constexpr double GrowthGoalMiB = 2.0;
constexpr int GrowthFrom = 5;

int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

// Finished attempts in an autoplay report: a "result" line each, less the losses a revive
// turned back into play.
int FinishedAttempts(const std::filesystem::path& report) {
    const std::string text = BenchSupport::ReadText(report);
    return Occurrences(text, "\"result\"") - Occurrences(text, "\"revive\":true");
}

std::string Megabytes(double mib) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f MiB (%.1f MB)", mib, mib / MiBPerMB);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int windowedAttempts = argc > 1 ? std::max(GrowthFrom + 1, std::atoi(argv[1])) : 30;
    const int headlessAttempts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
    BenchSupport::ScratchFolder folder("memory");

    const BenchSupport::RunResult headless = BenchSupport::RunGame(
        {"--headless", "--autoplay", "--levels", std::to_string(headlessAttempts), "--seed", "7",
         "--data-dir", (folder.path / "headless").string()},
        folder.path / "headless.txt");

    BenchSupport::Display display;
    if (!BenchSupport::HaveDisplay(display, "peak memory")) return 1;
    const auto report = folder.path / "windowed.jsonl";
    std::vector<double> residentAtAttempt;  // MiB at the end of attempt i + 1
    const BenchSupport::RunResult windowed = BenchSupport::RunGameWatched(
        {"--autoplay", "--levels", std::to_string(windowedAttempts), "--seed", "7", "--report",
         report.string(), "--data-dir", (folder.path / "windowed").string()},
        folder.path / "windowed.txt", {"DISPLAY=" + display.Name()}, 0.05, [&](pid_t game) {
            const int finished = FinishedAttempts(report);
            while (static_cast<int>(residentAtAttempt.size()) < finished)
                residentAtAttempt.push_back(BenchSupport::ResidentMiB(game));
        });
    if (headless.exitCode != 0 || windowed.exitCode != 0 ||
        static_cast<int>(residentAtAttempt.size()) < windowedAttempts - 1) {
        std::printf(
            "peak memory: a run failed (headless exit %d, windowed exit %d, %zu of %d "
            "windowed attempts seen)\n",
            headless.exitCode, windowed.exitCode, residentAtAttempt.size(), windowedAttempts);
        return 1;
    }
    const double growth = residentAtAttempt.back() - residentAtAttempt[GrowthFrom - 1];
    const bool met = headless.peakMiB <= HeadlessGoalMiB &&
                     windowed.peakMiB <= WindowedGoalMB * MiBPerMB && growth <= GrowthGoalMiB;
    std::printf(
        "peak memory: headless %s over %d attempts (goal <= %.0f MiB); windowed %s over %d "
        "attempts%s (goal <= %.0f MB), growth from attempt %d to %zu %+.1f MiB (goal <= "
        "%.0f MiB): %s\n",
        Megabytes(headless.peakMiB).c_str(), headlessAttempts, HeadlessGoalMiB,
        Megabytes(windowed.peakMiB).c_str(), windowedAttempts,
        display.IsPrivate() ? " under Xvfb" : "", WindowedGoalMB, GrowthFrom,
        residentAtAttempt.size(), growth, GrowthGoalMiB, met ? "met" : "NOT met");
    return 0;
}
