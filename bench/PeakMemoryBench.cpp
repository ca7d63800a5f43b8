// Peak resident memory of the shipped game: a headless autoplay run of a few attempts, and a
// windowed one (on the display, or a private Xvfb) that plays the same attempts at 60 frames
// per second for a while. The figure is the largest resident set the kernel saw.
#include <cstdio>
#include <string>

#include "bench/support/GameProcess.h"

int main() {
    constexpr double HeadlessGoal = 60.0;
    constexpr double WindowedGoal = 150.0;
    BenchSupport::ScratchFolder folder("memory");

    const BenchSupport::RunResult headless = BenchSupport::RunGame(
        {"--headless", "--autoplay", "--levels", "10", "--seed", "7", "--data-dir",
         (folder.path / "headless").string()},
        folder.path / "headless.txt");

    BenchSupport::Display display;
    BenchSupport::RunResult windowed;
    if (!display.Name().empty()) {
        windowed = BenchSupport::RunGame({"--autoplay", "--levels", "2", "--seed", "7", "--frames",
                                          "900", "--data-dir", (folder.path / "windowed").string()},
                                         folder.path / "windowed.txt", {"DISPLAY=" + display.Name()});
    }
    if (headless.exitCode != 0 || windowed.exitCode != 0) {
        std::printf("peak memory: a run failed (headless exit %d, windowed exit %d%s)\n",
                    headless.exitCode, windowed.exitCode,
                    display.Name().empty() ? ", no display" : "");
        return 1;
    }
    const bool met = headless.peakMiB <= HeadlessGoal && windowed.peakMiB <= WindowedGoal;
    std::printf("peak memory: headless %.1f MiB (goal <= %.0f), windowed %.1f MiB (goal <= %.0f)%s: %s\n",
                headless.peakMiB, HeadlessGoal, windowed.peakMiB, WindowedGoal,
                display.IsPrivate() ? " under Xvfb" : "", met ? "met" : "NOT met");
    return 0;
}
