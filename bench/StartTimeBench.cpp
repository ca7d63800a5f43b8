// Start-up time of the shipped game with a window (on the display, or a private Xvfb when
// there is none): from just before the process starts to the moment the first frame of the
// game scene has been shown, the splash and loading scenes before it included. Usage:
// bench_StartTimeBench [runs] [extra game options...]; prints the median with the spread.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/GameProcess.h"
#include "engine/resources/Json.h"

namespace {

// The 1, 5 and 15 minute load averages: a busy machine starts slower.
std::string LoadAverages() {
    const std::string text = BenchSupport::ReadText("/proc/loadavg");
    size_t end = 0;
    for (int field = 0; field < 3 && end != std::string::npos; ++field)
        end = text.find(' ', end + 1);
    return text.substr(0, end);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    constexpr double GoalMs = 150.0;
    // Enough frames for the start-up chain to reach the game scene on a slow machine.
    constexpr const char* FrameLimit = "240";

    BenchSupport::Display display;
    if (!BenchSupport::HaveDisplay(display, "start time")) return 1;
    BenchSupport::ScratchFolder folder("start");
    std::vector<double> starts;
    std::vector<double> firstFrames;  // the splash scene's, for comparison
    for (int run = 0; run < runs; ++run) {
        const auto statsFile = folder.path / "frames.json";
        std::vector<std::string> arguments{
            "--frames",      FrameLimit,
            "--frame-stats", statsFile.string(),
            "--data-dir",    (folder.path / ("data" + std::to_string(run))).string()};
        for (int i = 2; i < argc; ++i) arguments.emplace_back(argv[i]);
        const BenchSupport::RunResult result = BenchSupport::RunGame(
            arguments, folder.path / "stdout.txt", {"DISPLAY=" + display.Name()});
        const Engine::Json stats =
            Engine::Json::parse(BenchSupport::ReadText(statsFile), nullptr, false);
        if (result.exitCode != 0 || !stats.is_object() ||
            stats.value("firstGameFrameShown", -1.0) < 0.0) {
            std::printf(
                "start time: run %d failed (exit %d, or no frame of the game scene in %s)\n", run,
                result.exitCode, FrameLimit);
            return 1;
        }
        starts.push_back((stats["firstGameFrameShown"].get<double>() - result.startedAt) * 1000.0);
        firstFrames.push_back((stats["firstFrameShown"].get<double>() - result.startedAt) * 1000.0);
    }
    std::sort(starts.begin(), starts.end());
    std::sort(firstFrames.begin(), firstFrames.end());
    const double median = starts[starts.size() / 2];
    std::printf(
        "start to the first game frame with a window%s: %.0f ms (median of %d, %.0f to %.0f) "
        "- goal <= %.0f ms: %s (the splash scene's first frame: %.0f ms; load %s)\n",
        display.IsPrivate() ? " under Xvfb" : "", median, runs, starts.front(), starts.back(),
        GoalMs, median <= GoalMs ? "met" : "NOT met", firstFrames[firstFrames.size() / 2],
        LoadAverages().c_str());
    return 0;
}
