// Headless autoplay throughput: the shipped game plays 200 level attempts with a fixed seed on
// one processor, as fast as it can. The figure is simulated seconds per second of the CPU time
// the whole process used (start-up and shutdown included), which a shared machine's other work
// does not inflate; the wall-clock ratio of the pinned run is printed beside it. Usage:
// bench_HeadlessThroughputBench [attempts] [runs] [seed]; with several runs the medians.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "bench/support/GameProcess.h"

int main(int argc, char** argv) {
    const int attempts = argc > 1 ? std::atoi(argv[1]) : 200;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const std::string seed = argc > 3 ? argv[3] : "7";
    constexpr double Goal = 500.0;

    const int cpu = BenchSupport::PinToOneProcessor();
    BenchSupport::ScratchFolder folder("throughput");
    std::vector<double> ratios, wallRatios;
    double simulated = 0.0;
    double cpuSeconds = 0.0;
    for (int run = 0; run < runs; ++run) {
        const auto data = folder.path / ("data" + std::to_string(run));
        const auto out = folder.path / "stdout.txt";
        const BenchSupport::RunResult result = BenchSupport::RunGame(
            {"--headless", "--autoplay", "--levels", std::to_string(attempts), "--seed", seed,
             "--data-dir", data.string(), "--report", (folder.path / "report.jsonl").string()},
            out);
        std::smatch summary;
        const std::string text = BenchSupport::ReadText(out);
        if (result.exitCode != 0 ||
            !std::regex_search(text, summary, std::regex("simulated=([0-9.]+)s"))) {
            std::printf("headless throughput: the run failed (exit %d)\n", result.exitCode);
            return 1;
        }
        simulated = std::stod(summary[1]);
        cpuSeconds = result.cpuSeconds;
        ratios.push_back(simulated / result.cpuSeconds);
        wallRatios.push_back(simulated / result.wallSeconds);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(wallRatios.begin(), wallRatios.end());
    const double median = ratios[ratios.size() / 2];
    std::printf(
        "headless throughput: %.0fx real time on one core (%d attempts, seed %s, %.0f simulated s in "
        "%.1f CPU s; %.0fx by the wall clock on processor %d; median of %d) - goal >= %.0fx: %s\n",
        median, attempts, seed.c_str(), simulated, cpuSeconds, wallRatios[wallRatios.size() / 2],
        cpu, runs, Goal, median >= Goal ? "met" : "NOT met");
    return 0;
}
