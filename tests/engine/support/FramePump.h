#pragma once
#include <chrono>
#include <thread>

#include "engine/core/Runtime.h"

namespace EngineTests {

/// Runs frames until `done()` holds or a generous real-time limit passes (a safety net for a
/// broken build, not a measurement). Returns whether `done()` held.
template <class Done>
bool RunFramesUntil(Engine::Runtime& runtime, Done done,
                    std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        runtime.RunFrame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// Waits, without running frames, until `done()` holds or the limit passes.
template <class Done>
bool WaitUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace EngineTests
