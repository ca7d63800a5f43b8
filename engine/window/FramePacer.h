#pragma once

namespace Engine {

/// Keeps a windowed loop at or below the target frame rate when vsync does not (or runs
/// faster than the target). Times are seconds on one steady clock. It only says how long to
/// wait: the waiting is the main loop's, between frames.
class FramePacer {
  public:
    /// A pacer for `framesPerSecond` (0 or less: no cap).
    explicit FramePacer(double framesPerSecond);
    /// Changes the target from the next frame on (0 or less: no cap).
    void SetFramesPerSecond(double framesPerSecond);
    /// Seconds to wait at `now` before the next frame may start.
    double SecondsToWait(double now) const;
    /// Marks the start of a frame at `now`. A frame that started late does not make the next
    /// ones hurry.
    void FrameStarted(double now);

  private:
    double period_ = 0.0;
    double nextStart_ = 0.0;
};

}  // namespace Engine
