#pragma once

namespace Engine {

/// A service the container ticks after the frame's updates.
class ILateTickable {
  public:
    virtual ~ILateTickable() = default;
    /// Called once a frame with the components' LateUpdate.
    virtual void LateTick() = 0;
};

}  // namespace Engine
