#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"

using Engine::Runtime;

namespace {

struct FrameCase {
    const char* what;
    double fixedSeconds;  // 0: real time
    std::vector<double> calls;
    std::vector<double> lengths;  // of each frame, in order
    double realTimeAfter;
};

}  // namespace

// Whoever calls "run one frame" (the desktop's loop, a browser's animation frame, a test) gets
// the same clocks: real-time frames span the time since the previous call (the first none),
// fixed-step frames their length whatever the caller's clock says.
TEST(RunOneFrame, FramesSpanTheTimeBetweenCallsOrTheirFixedLength) {
    const std::vector<FrameCase> cases{
        {"real time", 0.0, {5.0, 5.016, 5.05}, {0.0, 0.016, 0.034}, 5.05},
        {"a clock that steps back counts as no time", 0.0, {2.0, 1.5}, {0.0, 0.0}, 1.5},
        {"fixed step",
         1.0 / 60.0,
         {0.0, 10.0, 10.0},
         {1.0 / 60.0, 1.0 / 60.0, 1.0 / 60.0},
         3.0 / 60.0},
    };
    for (const FrameCase& c : cases) {
        Runtime runtime;
        runtime.SetFixedFrameSeconds(c.fixedSeconds);
        for (size_t i = 0; i < c.calls.size(); ++i) {
            EXPECT_TRUE(runtime.RunOneFrame(c.calls[i])) << c.what;
            EXPECT_NEAR(runtime.GetTime().UnscaledDeltaTime(), c.lengths[i], 1e-6)
                << c.what << ", frame " << i;
        }
        EXPECT_NEAR(runtime.GetTime().RealTime(), c.realTimeAfter, 1e-9) << c.what;
    }
}

TEST(RunOneFrame, SaysTheRunIsOverOnceTheGameAskedToQuit) {
    Runtime runtime;
    EXPECT_TRUE(runtime.RunOneFrame(0.0));
    runtime.RequestQuit(3);
    EXPECT_FALSE(runtime.RunOneFrame(0.1));
    EXPECT_EQ(runtime.ExitCode(), 3);
}
