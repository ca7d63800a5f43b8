// Start-up time of the shipped game with a window (on the display, or a private Xvfb when
// there is none): from just before the process starts to the moment its first frame of the
// game scene has been shown. Usage: bench_StartTimeBench [runs] [extra game options...];
// prints the median with the spread.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/GameProcess.h"
#include "engine/resources/Json.h"

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    constexpr double GoalMs = 300.0;

    BenchSupport::Display display;
    if (!BenchSupport::HaveDisplay(display, "start time")) return 1;
    BenchSupport::ScratchFolder folder("start");
    std::vector<double> starts;
    for (int run = 0; run < runs; ++run) {
        const auto statsFile = folder.path / "frames.json";
        std::vector<std::string> arguments{"--frames", "1", "--frame-stats", statsFile.string(),
                                           "--data-dir",
                                           (folder.path / ("data" + std::to_string(run))).string()};
        for (int i = 2; i < argc; ++i) arguments.emplace_back(argv[i]);
        const BenchSupport::RunResult result = BenchSupport::RunGame(
            arguments, folder.path / "stdout.txt", {"DISPLAY=" + display.Name()});
        const Engine::Json stats =
            Engine::Json::parse(BenchSupport::ReadText(statsFile), nullptr, false);
        if (result.exitCode != 0 || !stats.is_object() || stats["firstFrameShown"] < 0.0) {
            std::printf("start time: run %d failed (exit %d)\n", run, result.exitCode);
            return 1;
        }
        starts.push_back((stats["firstFrameShown"].get<double>() - result.startedAt) * 1000.0);
    }
    std::sort(starts.begin(), starts.end());
    const double median = starts[starts.size() / 2];
    std::printf("start to the first game frame with a window%s: %.0f ms (median of %d, %.0f to %.0f) "
                "- goal <= %.0f ms: %s\n",
                display.IsPrivate() ? " under Xvfb" : "", median, runs, starts.front(),
                starts.back(), GoalMs, median <= GoalMs ? "met" : "NOT met");
    return 0;
}
