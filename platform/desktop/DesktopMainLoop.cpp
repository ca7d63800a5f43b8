/*
 * Runs paced frames until RunOneFrame returns false, then calls the end callback if there is one.
 * Times are seconds since Run began, taken from a steady clock so that a change of the system time
 * does not disturb the pacing.
 */
#include "platform/desktop/DesktopMainLoop.h"

#include <chrono>
#include <thread>

#include "engine/window/FramePacer.h"

namespace Desktop {

void DesktopMainLoop::Run(Engine::FrameSource& frames, std::function<void()> ended) {
    Engine::FramePacer pacer(frames.FramesPerSecond());
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    bool running = true;
    while (running) {
        // The game may change its target rate at any time.
        pacer.SetFramesPerSecond(frames.FramesPerSecond());
        const double wait = pacer.SecondsToWait(seconds());
        if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        // Read again after the sleep, which may last longer than asked, so pacer and frame get the
        // real start time.
        const double now = seconds();
        pacer.FrameStarted(now);
        running = frames.RunOneFrame(now);
    }
    if (ended) ended();
}

}  // namespace Desktop
