#pragma once

namespace Engine {

/// A service the container starts once its context has installed (eager objects first, then every
/// initialisable one in binding order).
class IInitializable {
  public:
    virtual ~IInitializable() = default;
    /// Called once, after every eager object of the context exists.
    virtual void Initialize() = 0;
};

}  // namespace Engine
