#include "engine/window/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(double framesPerSecond) {
    SetFramesPerSecond(framesPerSecond);
}

void FramePacer::SetFramesPerSecond(double framesPerSecond) {
    period_ = framesPerSecond > 0.0 ? 1.0 / framesPerSecond : 0.0;
}

double FramePacer::SecondsToWait(double now) const {
    return std::max(0.0, nextStart_ - now);
}

void FramePacer::FrameStarted(double now) {
    // Follow the schedule while on time; re-anchor after a hitch instead of catching up.
    nextStart_ = now > nextStart_ + period_ ? now + period_ : std::max(now, nextStart_) + period_;
}

}  // namespace Engine
