#pragma once
#include <string>

#include "app/FrameStatsRecorder.h"
#include "engine/core/MainLoop.h"
#include "engine/events/Event.h"

namespace Engine {
class Runtime;
}

namespace Larkspindle {

/// The frames one run of the game plays, handed to the platform's main loop one at a time: how
/// many, how long each is, and what happens around them (a screenshot of the last one, frame
/// statistics of a real-time run).
class GameFrames : public Engine::FrameSource {
  public:
    struct Plan {
        /// Frames to run; 0 or less: until the game quits.
        int limit = 0;
        /// Frames of 1/60 s, one after the other, instead of real time at the target rate.
        bool fixedStep = false;
        /// A picture of the last frame goes there (needs a limit and a drawing renderer).
        std::string screenshotFile;
        /// Where the frame statistics of a real-time run go (nothing when empty).
        std::string frameStatsFile;
    };

    /// Frames of `runtime`, which outlives this object.
    GameFrames(Engine::Runtime& runtime, Plan plan);

    /// Runs the next frame unless the run is over; false once it is.
    bool RunOneFrame(double now) override;
    /// The game's target rate in real time (60 while it leaves the rate to the platform); 0 for
    /// fixed-step runs.
    double FramesPerSecond() const override;

    /// Frames run so far.
    int FramesRun() const { return framesRun_; }
    /// Ends the run: writes the statistics and returns the exit status (1 when the screenshot
    /// asked for was not written).
    int Finish();

  private:
    bool IsOver() const;

    Engine::Runtime& runtime_;
    Plan plan_;
    FrameStatsRecorder stats_;
    Engine::Subscription screenshotDone_;
    bool screenshotWritten_ = false;
    int framesRun_ = 0;
};

}  // namespace Larkspindle
