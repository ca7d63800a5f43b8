// Frame rate of the shipped game in a 540x960 window (on the display, or a private Xvfb when
// there is none) while the autoplay player throws, after the first second: frames per second,
// frame interval percentiles, and the main thread's CPU time per frame outside the GL driver
// (the game's side: everything but the back end's drawing calls and the copy to the window).
// Usage: bench_WindowedFrameBench [frames] [extra game options...], e.g. --quality high.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/GameProcess.h"
#include "engine/resources/Json.h"

namespace {

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(share * values.size()));
    return values[index];
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(120, std::atoi(argv[1])) : 1200;
    constexpr int WarmUpFrames = 60;
    constexpr double FpsGoal = 58.0;
    constexpr double GameCpuGoalMs = 2.0;

    BenchSupport::Display display;
    if (!BenchSupport::HaveDisplay(display, "windowed frames")) return 1;
    BenchSupport::ScratchFolder folder("frames");
    const auto statsFile = folder.path / "frames.json";
    std::vector<std::string> arguments{"--autoplay", "--levels", "3", "--seed", "7", "--frames",
                                       std::to_string(frames), "--frame-stats", statsFile.string(),
                                       "--data-dir", (folder.path / "data").string()};
    for (int i = 2; i < argc; ++i) arguments.emplace_back(argv[i]);
    const BenchSupport::RunResult run = BenchSupport::RunGame(
        arguments, folder.path / "stdout.txt", {"DISPLAY=" + display.Name()});
    const Engine::Json stats =
        Engine::Json::parse(BenchSupport::ReadText(statsFile), nullptr, false);
    if (run.exitCode != 0 || !stats.is_object() || stats["frames"].size() <= WarmUpFrames + 1) {
        std::printf("windowed frames: the run failed (exit %d)\n", run.exitCode);
        return 1;
    }
    std::vector<double> intervals, gameCpu, driverCpu;
    double elapsed = 0.0;
    const auto& all = stats["frames"];
    for (size_t i = WarmUpFrames; i < all.size(); ++i) {
        const auto& frame = all[i];
        const double interval = frame[0].get<double>();
        const double cpu = frame[2].get<double>();
        const double driver = frame[3].get<double>() + frame[4].get<double>();
        if (i > WarmUpFrames) {
            intervals.push_back(interval * 1000.0);
            elapsed += interval;
        }
        gameCpu.push_back((cpu - driver) * 1000.0);
        driverCpu.push_back(driver * 1000.0);
    }
    const double fps = static_cast<double>(intervals.size()) / elapsed;
    const double gameP99 = Percentile(gameCpu, 0.99);
    std::printf(
        "windowed 540x960%s: %.1f fps, frame interval p50 %.1f / p95 %.1f / p99 %.1f ms, game-side "
        "CPU p50 %.2f / p99 %.2f ms, GL driver CPU p50 %.1f ms (%zu frames after the first %d) - "
        "goal >= %.0f fps and game-side p99 <= %.0f ms: %s\n",
        display.IsPrivate() ? " under Xvfb" : "", fps, Percentile(intervals, 0.5),
        Percentile(intervals, 0.95), Percentile(intervals, 0.99), Percentile(gameCpu, 0.5), gameP99,
        Percentile(driverCpu, 0.5), intervals.size() + 1, WarmUpFrames, FpsGoal, GameCpuGoalMs,
        fps >= FpsGoal && gameP99 <= GameCpuGoalMs ? "met" : "NOT met");
    return 0;
}
