// Headless autoplay throughput: the shipped game plays 200 level attempts with a fixed seed on
// one processor, as fast as it can; the figure is simulated seconds per wall second of the
// whole process (start-up and shutdown included). Usage: bench_HeadlessThroughputBench
// [attempts] [runs] [seed]; with several runs the median is printed.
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
    std::vector<double> ratios;
    double simulated = 0.0;
    double wall = 0.0;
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
        wall = result.wallSeconds;
        ratios.push_back(simulated / wall);
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    std::printf(
        "headless throughput: %.0fx real time (%d attempts, seed %s, %.0f simulated s in %.1f wall s, "
        "processor %d, median of %d) - goal >= %.0fx: %s\n",
        median, attempts, seed.c_str(), simulated, wall, cpu, runs, Goal,
        median >= Goal ? "met" : "NOT met");
    return 0;
}
