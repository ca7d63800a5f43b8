#pragma once
#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Larkspindle {

/// Notes where each windowed frame's time goes and writes it as JSON for the frame-rate
/// benchmark: when the first frame was shown and when the first frame of the game scene was
/// (steady clock seconds, comparable across processes; the splash and loading scenes come
/// first), and per frame the interval since the previous one, the frame's wall time, the
/// main thread's CPU time, and the parts of it spent in the GL back end and in showing the
/// picture (the driver's share). Recording never changes what the game does.
class FrameStatsRecorder {
  public:
    /// Records frames of `runtime` into `file` (nothing when `file` is empty).
    FrameStatsRecorder(Engine::Runtime& runtime, std::string file);
    /// Call right before RunFrame, with the loop's steady clock reading.
    void FrameStarting(double now);
    /// Call right after RunFrame.
    void FrameFinished();
    /// Writes the file; false when it cannot be written.
    bool Write() const;

  private:
    struct Frame {
        double interval;
        double wall;
        double cpu;
        double backendCpu;
        double presentCpu;
    };

    Engine::Runtime& runtime_;
    std::string file_;
    std::vector<Frame> frames_;
    bool GameSceneActive() const;

    double firstFrameShown_ = -1.0;
    double firstGameFrameShown_ = -1.0;
    double previousStart_ = -1.0;
    double start_ = 0.0;
    double startCpu_ = 0.0;
};

}  // namespace Larkspindle
