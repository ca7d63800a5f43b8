#pragma once

namespace Engine {

/// A service the container ticks in the frame's Update pass.
class ITickable {
  public:
    virtual ~ITickable() = default;
    /// Called once a frame with the components' Update.
    virtual void Tick() = 0;
};

}  // namespace Engine
