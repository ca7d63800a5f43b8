/*
 * Checks how long FramePacer asks to wait, using made-up clock times: the wait is what remains of
 * the period since the last started frame, and zero without a target.
 */
#include <gtest/gtest.h>

#include "engine/window/FramePacer.h"

using namespace Engine;

TEST(FramePacer, HoldsFramesToTheTargetRateAndDoesNotHurryAfterAHitch) {
    FramePacer pacer(50.0);  // 0.02 s frames
    EXPECT_DOUBLE_EQ(pacer.SecondsToWait(0.0), 0.0);
    pacer.FrameStarted(0.0);
    // 0.005 s of the 0.02 s frame are used up, which leaves 0.015 s.
    EXPECT_NEAR(pacer.SecondsToWait(0.005), 0.015, 1e-12);
    pacer.FrameStarted(0.02);
    EXPECT_NEAR(pacer.SecondsToWait(0.03), 0.01, 1e-12);
    // A frame that started 0.1 s late: the next one waits a whole period, not zero.
    pacer.FrameStarted(0.14);
    EXPECT_NEAR(pacer.SecondsToWait(0.14), 0.02, 1e-12);
}

TEST(FramePacer, NoTargetMeansNoWaiting) {
    FramePacer pacer(0.0);
    pacer.FrameStarted(1.0);
    EXPECT_DOUBLE_EQ(pacer.SecondsToWait(1.0), 0.0);
}

TEST(FramePacer, ANewTargetAppliesFromTheNextFrame) {
    FramePacer pacer(60.0);
    pacer.SetFramesPerSecond(30.0);
    pacer.FrameStarted(0.0);
    EXPECT_NEAR(pacer.SecondsToWait(0.0), 1.0 / 30.0, 1e-12);
    // A negative rate switches waiting off, just as zero does.
    pacer.SetFramesPerSecond(-1.0);
    pacer.FrameStarted(0.04);
    EXPECT_DOUBLE_EQ(pacer.SecondsToWait(0.04), 0.0);
}
