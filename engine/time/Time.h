#pragma once
#include <cstdint>

namespace Engine {

/// The clocks of the frame loop. Game time follows the time scale (0 stops it); unscaled time
/// and real time do not. Physics ticks at a fixed interval taken from an accumulator.
class Time {
public:
    /// Seconds of game time the current frame covers (scaled). Inside a physics tick it is the
    /// fixed interval: ticks are counted out of game time, so each one covers exactly that much.
    float DeltaTime() const { return inFixedStep_ ? FixedDeltaTime() : deltaTime_; }
    /// Seconds of the current frame, ignoring the time scale.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Fixed physics interval in seconds.
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    /// Game time since start, scaled.
    double GameTime() const { return gameTime_; }
    /// Time since start, ignoring the scale.
    double UnscaledTime() const { return unscaledTime_; }
    /// Real seconds since start: wall clock in a window, the fixed-step clock headless.
    double RealTime() const { return realTime_; }
    /// Multiplier of game time; 0 pauses it.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    /// Frames begun since start.
    std::int64_t FrameCount() const { return frameCount_; }
    /// True while physics ticks run.
    bool InFixedStep() const { return inFixedStep_; }

    /// Starts a frame of `unscaledSeconds` (clamped to a third of a second, so a hitch cannot
    /// snowball into endless physics ticks) and returns the number of physics ticks it owes.
    int BeginFrame(double unscaledSeconds, double realTime);
    /// Brackets the physics ticks of a frame.
    void SetInFixedStep(bool inFixedStep) { inFixedStep_ = inFixedStep; }

private:
    static constexpr double MaxFrameSeconds = 1.0 / 3.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double realTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace Engine
