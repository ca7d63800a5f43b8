// Frame rate of the shipped game in a 540x960 window (on the display, or a private Xvfb when
// there is none) while the autoplay player throws, after the first second: frames per second,
// frame interval percentiles, and the main thread's CPU time per frame outside the GL driver
// (the game's side: everything but the back end's drawing calls and the copy to the window).
// The same run is measured with desktop GL and then with OpenGL ES 3.0 (--gles), and a last line
// sets the two frame rates and the main thread's CPU time per frame side by side: ES, the API of
// phones and browsers, should cost within 10% of desktop GL.
// Usage: bench_WindowedFrameBench [frames] [extra game options...], e.g. 600 --quality high.
#include <algorithm>
#include <cmath>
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

constexpr int WarmUpFrames = 60;
constexpr double FpsGoal = 58.0;
constexpr double GameCpuGoalMs = 2.0;
constexpr double ApiRatioGoal = 0.10;
constexpr int Rounds = 3;

/// What one run's frames took, after the warm-up.
struct FrameFigures {
    bool ok = false;
    double fps = 0.0;
    std::vector<double> intervals, cpu, gameCpu, driverCpu;  // milliseconds per frame
};

FrameFigures Measure(const BenchSupport::Display& display,
                     const BenchSupport::ScratchFolder& folder, int frames,
                     const std::vector<std::string>& extra, const std::string& api) {
    const auto statsFile = folder.path / (api + "-frames.json");
    std::vector<std::string> arguments{"--autoplay",
                                       "--levels",
                                       "3",
                                       "--seed",
                                       "7",
                                       "--frames",
                                       std::to_string(frames),
                                       "--frame-stats",
                                       statsFile.string(),
                                       "--data-dir",
                                       (folder.path / (api + "-data")).string()};
    if (api == "gles") arguments.emplace_back("--gles");
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const BenchSupport::RunResult run = BenchSupport::RunGame(
        arguments, folder.path / (api + "-stdout.txt"), {"DISPLAY=" + display.Name()});
    const Engine::Json stats =
        Engine::Json::parse(BenchSupport::ReadText(statsFile), nullptr, false);
    FrameFigures figures;
    if (run.exitCode != 0 || !stats.is_object() || stats["frames"].size() <= WarmUpFrames + 1) {
        std::printf("windowed frames (%s): the run failed (exit %d)\n", api.c_str(), run.exitCode);
        return figures;
    }
    double elapsed = 0.0;
    const auto& all = stats["frames"];
    for (size_t i = WarmUpFrames; i < all.size(); ++i) {
        const auto& frame = all[i];
        const double interval = frame[0].get<double>();
        const double cpu = frame[2].get<double>();
        const double driver = frame[3].get<double>() + frame[4].get<double>();
        if (i > WarmUpFrames) {
            figures.intervals.push_back(interval * 1000.0);
            elapsed += interval;
        }
        figures.cpu.push_back(cpu * 1000.0);
        figures.gameCpu.push_back((cpu - driver) * 1000.0);
        figures.driverCpu.push_back(driver * 1000.0);
    }
    figures.fps = static_cast<double>(figures.intervals.size()) / elapsed;
    figures.ok = true;
    return figures;
}

/// The run of median frame rate among `runs`.
const FrameFigures& MedianRun(std::vector<FrameFigures>& runs) {
    std::sort(runs.begin(), runs.end(),
              [](const FrameFigures& a, const FrameFigures& b) { return a.fps < b.fps; });
    return runs[runs.size() / 2];
}

void PrintFigures(const FrameFigures& figures, const char* apiName, bool privateDisplay) {
    const double gameP99 = Percentile(figures.gameCpu, 0.99);
    std::printf(
        "windowed 540x960%s, %s: %.1f fps, frame interval p50 %.1f / p95 %.1f / p99 %.1f ms, "
        "game-side CPU p50 %.2f / p99 %.2f ms, GL driver CPU p50 %.1f ms (%zu frames after the "
        "first %d) - goal >= %.0f fps and game-side p99 <= %.0f ms: %s\n",
        privateDisplay ? " under Xvfb" : "", apiName, figures.fps,
        Percentile(figures.intervals, 0.5), Percentile(figures.intervals, 0.95),
        Percentile(figures.intervals, 0.99), Percentile(figures.gameCpu, 0.5), gameP99,
        Percentile(figures.driverCpu, 0.5), figures.intervals.size() + 1, WarmUpFrames, FpsGoal,
        GameCpuGoalMs, figures.fps >= FpsGoal && gameP99 <= GameCpuGoalMs ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(120, std::atoi(argv[1])) : 1200;
    const std::vector<std::string> extra(argv + std::min(argc, 2), argv + argc);

    BenchSupport::Display display;
    if (!BenchSupport::HaveDisplay(display, "windowed frames")) return 1;
    BenchSupport::ScratchFolder folder("frames");
    // Rounds alternate between the APIs so that a change in the machine's load falls on both.
    std::vector<FrameFigures> gls, ess;
    for (int round = 0; round < Rounds; ++round) {
        gls.push_back(Measure(display, folder, frames, extra, "gl"));
        ess.push_back(Measure(display, folder, frames, extra, "gles"));
        if (!gls.back().ok || !ess.back().ok) return 1;
    }
    const FrameFigures& gl = MedianRun(gls);
    const FrameFigures& es = MedianRun(ess);
    PrintFigures(gl, "OpenGL 3.3 core", display.IsPrivate());
    PrintFigures(es, "OpenGL ES 3.0", display.IsPrivate());

    // The frame rate is capped by the pacing, so the CPU time per frame shows the cost too.
    const double fpsRatio = es.fps / gl.fps;
    const double cpuRatio = Percentile(es.cpu, 0.5) / Percentile(gl.cpu, 0.5);
    double load[1] = {0.0};
    getloadavg(load, 1);
    std::printf(
        "OpenGL ES 3.0 vs desktop GL, %d frames, median of %d alternating runs: %.1f vs %.1f fps "
        "(ratio %.3f), main-thread CPU per frame p50 %.2f vs %.2f ms (ratio %.3f), load %.1f - "
        "goal: within %.0f%%: %s\n",
        frames, Rounds, es.fps, gl.fps, fpsRatio, Percentile(es.cpu, 0.5), Percentile(gl.cpu, 0.5),
        cpuRatio, load[0], ApiRatioGoal * 100.0,
        std::abs(fpsRatio - 1.0) <= ApiRatioGoal ? "met" : "NOT met");
    return 0;
}
