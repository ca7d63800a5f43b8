#pragma once
#include "engine/core/MainLoop.h"

namespace Desktop {

/// The desktop's main loop: runs frames one after the other on the calling thread, sleeping
/// between them to keep to the game's frame rate (never inside one).
class DesktopMainLoop : public Engine::MainLoop {
  public:
    /// Runs `frames` until it says the run is over, then `ended`; returns after both.
    void Run(Engine::FrameSource& frames, std::function<void()> ended) override;
};

}  // namespace Desktop
