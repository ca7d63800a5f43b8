/*
 * Checks the game, unscaled and real clocks and the number of physics ticks a frame owes. Some
 * tests drive a whole Runtime with frames of chosen length, others call BeginFrame on a bare Time,
 * which returns the ticks due. Scaled frame time gathers until it covers fixed intervals of 0.02
 * s, and what is left over waits for later frames.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

/// Notes what the clocks read inside each physics tick and each frame tick.
struct ClockReader : Component {
    std::vector<float> tickDeltas;
    std::vector<float> frameDeltas;
    void FixedUpdate() override { tickDeltas.push_back(GetRuntime().GetTime().DeltaTime()); }
    void Update() override { frameDeltas.push_back(GetRuntime().GetTime().DeltaTime()); }
};

struct TickCase {
    const char* name;
    double frameSeconds;
    float timeScale;
    int frames;
    int expectedTicks;
    double expectedGameTime;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// raw bytes.
void PrintTo(const TickCase& c, std::ostream* out) {
    *out << c.name;
}

class FixedTicks : public testing::TestWithParam<TickCase> {};

}  // namespace

// Ticks are total scaled time over 0.02 s. Four frames of 0.05 s make 0.2 s and so 10 ticks,
// although one frame alone covers two and a half.
TEST_P(FixedTicks, ComeFromTheScaledAccumulatorAndEachCoversTheFixedInterval) {
    const TickCase& c = GetParam();
    Runtime runtime;
    runtime.GetTime().SetTimeScale(c.timeScale);
    auto& reader =
        runtime.CreateScene("Clock").CreateGameObject("Reader").AddComponent<ClockReader>();
    for (int i = 0; i < c.frames; ++i) runtime.RunFrame(c.frameSeconds);

    const Time& time = runtime.GetTime();
    EXPECT_EQ(static_cast<int>(reader.tickDeltas.size()), c.expectedTicks);
    // Inside FixedUpdate DeltaTime reads the fixed interval, whatever the frame length or time
    // scale; inside Update it reads the scaled frame.
    for (float delta : reader.tickDeltas) EXPECT_FLOAT_EQ(delta, 0.02f);
    ASSERT_EQ(static_cast<int>(reader.frameDeltas.size()), c.frames);
    EXPECT_FLOAT_EQ(reader.frameDeltas.back(), static_cast<float>(c.frameSeconds * c.timeScale));
    EXPECT_NEAR(time.GameTime(), c.expectedGameTime, 1e-9);
    EXPECT_NEAR(time.UnscaledTime(), c.frameSeconds * c.frames, 1e-9);
    EXPECT_EQ(time.FrameCount(), c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, FixedTicks,
    testing::Values(
        // 60 frames of 1/60 s are one second: 50 ticks of 0.02 s, none lost to rounding.
        TickCase{"SixtyFramesPerSecond", 1.0 / 60.0, 1.0f, 60, 50, 1.0},
        TickCase{"FramesAsLongAsATick", 0.02, 1.0f, 10, 10, 0.2},
        TickCase{"LongFramesOweSeveralTicks", 0.05, 1.0f, 4, 10, 0.2},
        // Half speed: half the ticks, each still a full fixed interval of game time.
        TickCase{"HalfSpeed", 1.0 / 60.0, 0.5f, 60, 25, 0.5},
        TickCase{"Stopped", 1.0 / 60.0, 0.0f, 60, 0, 0.0}),
    [](const testing::TestParamInfo<TickCase>& param) { return param.param.name; });

TEST(Time, StoppedGameTimeLeavesUnscaledAndRealTimeRunning) {
    Runtime runtime;
    runtime.GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) runtime.RunFrame(1.0 / 60.0);
    const Time& time = runtime.GetTime();
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(time.GameTime(), 0.0);
    EXPECT_NEAR(time.UnscaledTime(), 0.5, 1e-9);
    EXPECT_NEAR(time.RealTime(), 0.5, 1e-9);  // headless: real time follows the frames

    runtime.GetTime().SetTimeScale(1.0f);
    // 0.25 s lies below the one-third-second cap, so it counts in full, and nothing from the
    // stopped frames is made up.
    runtime.RunFrame(0.25);
    EXPECT_NEAR(time.GameTime(), 0.25, 1e-9);
}

TEST(Time, NegativeScaleStopsTheClockInsteadOfRunningItBackwards) {
    Time time;
    time.SetTimeScale(-2.0f);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    // A negative scale is stored as 0, so the frame owes no ticks.
    EXPECT_EQ(time.BeginFrame(0.1, 0.1), 0);
    EXPECT_EQ(time.GameTime(), 0.0);
}

TEST(Time, AHitchIsCutToAThirdOfASecond) {
    Time time;
    const int ticks = time.BeginFrame(5.0, 5.0);
    EXPECT_EQ(ticks, 16);  // 1/3 s of 0.02 s ticks, the remainder carried over
    EXPECT_NEAR(time.UnscaledTime(), 1.0 / 3.0, 1e-9);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(time.RealTime(), 5.0);  // the wall clock is reported as it is
}

TEST(Time, AWindowedFrameReadsTheRealClockItIsGiven) {
    Runtime runtime;
    runtime.RunFrame(1.0 / 60.0, 12.5);
    EXPECT_EQ(runtime.GetTime().RealTime(), 12.5);
    // Without a clock reading, real time goes on from the last one given, by the frame's length.
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_NEAR(runtime.GetTime().RealTime(), 12.5 + 1.0 / 60.0, 1e-9);
}
