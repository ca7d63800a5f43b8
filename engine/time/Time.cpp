#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {

int Time::BeginFrame(double unscaledSeconds, double realTime) {
    const double frame = std::clamp(unscaledSeconds, 0.0, MaxFrameSeconds);
    unscaledDeltaTime_ = static_cast<float>(frame);
    deltaTime_ = static_cast<float>(frame * timeScale_);
    unscaledTime_ += frame;
    gameTime_ += frame * timeScale_;
    realTime_ = realTime;
    ++frameCount_;
    fixedAccumulator_ += frame * timeScale_;
    // A tiny tolerance keeps 1/60-second frames from drifting a tick late through rounding.
    const double step = fixedDeltaTime_;
    int ticks = 0;
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        ++ticks;
    }
    return ticks;
}

}  // namespace Engine
