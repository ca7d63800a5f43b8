#pragma once
#include <functional>

namespace Engine {

/// The game's side of a main loop: what one frame runs and how fast frames should come.
class FrameSource {
  public:
    virtual ~FrameSource() = default;

    /// Runs exactly one frame at `now` (seconds on a steady clock) and returns; false once the
    /// run is over. Never waits.
    virtual bool RunOneFrame(double now) = 0;
    /// Frames per second to keep to; 0 or less: one frame after the other (fixed-step runs).
    virtual double FramesPerSecond() const = 0;
};

/// The platform's side: calls the game once per frame. The desktop's owns a loop and paces it;
/// a browser's is called from each animation frame.
class MainLoop {
  public:
    virtual ~MainLoop() = default;

    /// Calls `frames` once per frame until it says the run is over, then `ended` once. The
    /// desktop returns after `ended`; a loop driven from outside may return at once and make its
    /// calls later, so nothing after this call may take the run to be over. `frames` outlives
    /// the run.
    virtual void Run(FrameSource& frames, std::function<void()> ended) = 0;
};

}  // namespace Engine
