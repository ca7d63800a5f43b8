#pragma once

namespace Engine {

/// A service the container tells when its context ends (in reverse creation order).
class IDisposable {
  public:
    virtual ~IDisposable() = default;
    /// Called once when the owning context ends.
    virtual void Dispose() = 0;
};

}  // namespace Engine
