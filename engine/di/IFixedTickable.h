#pragma once

namespace Engine {

/// A service the container ticks with every physics tick.
class IFixedTickable {
  public:
    virtual ~IFixedTickable() = default;
    /// Called once per physics tick with the components' FixedUpdate.
    virtual void FixedTick() = 0;
};

}  // namespace Engine
