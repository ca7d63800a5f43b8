// Headless autoplay throughput: the shipped game plays 200 level attempts with a fixed seed on
// one processor, as fast as it can. Two figures, each with its goal, on one line: simulated
// seconds per second of the CPU time the whole process used (start-up and shutdown included),
// which a shared machine's other work hardly inflates, and per second of the wall clock, which
// it does; so the machine's load (from /proc/loadavg, before and after) is printed with them,
// and the wall-clock goal holds on a quiet machine only. Usage:
// bench_HeadlessThroughputBench [attempts] [runs] [seed]; with several runs the medians.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/GameProcess.h"

namespace {

constexpr double CpuGoal = 2000.0;
constexpr double WallGoal = 1500.0;  // on a quiet machine

/// The one-minute load average, the runnable processes the kernel counted over the last minute.
double LoadAverage() {
    std::ifstream in("/proc/loadavg");
    double load = -1.0;
    in >> load;
    return load;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* Verdict(bool met) {
    return met ? "met" : "NOT met";
}

}  // namespace

int main(int argc, char** argv) {
    const int attempts = argc > 1 ? std::atoi(argv[1]) : 200;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const std::string seed = argc > 3 ? argv[3] : "7";

    const int cpu = BenchSupport::PinToOneProcessor();
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const double loadBefore = LoadAverage();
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
    const double loadAfter = LoadAverage();
    const double byCpu = Median(ratios);
    const double byWall = Median(wallRatios);
    // Quiet: fewer runnable processes than half the cores, so the pinned run had its own.
    const bool quiet = std::max(loadBefore, loadAfter) < cores / 2.0;
    std::printf(
        "headless throughput: %.0fx real time by CPU time on one core (goal >= %.0fx: %s), %.0fx "
        "by the wall clock on processor %d (goal >= %.0fx on a quiet machine: %s); load %.2f "
        "before and %.2f after on %u cores (%s); %d attempts, seed %s, %.0f simulated s in %.1f "
        "CPU s, median of %d\n",
        byCpu, CpuGoal, Verdict(byCpu >= CpuGoal), byWall, cpu, WallGoal,
        quiet ? Verdict(byWall >= WallGoal) : "not judged, the machine is busy", loadBefore,
        loadAfter, cores, quiet ? "quiet" : "busy", attempts, seed.c_str(), simulated, cpuSeconds,
        runs);
    return 0;
}
