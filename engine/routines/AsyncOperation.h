#pragma once

namespace Engine {

/// Work that finishes over several frames (a scene load, for one); routines can wait for it
/// with WaitFor(operation). Read on the main thread only.
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    /// True once the work has finished.
    virtual bool IsDone() const = 0;
    /// How far the work has come, 0..1.
    virtual float Progress() const = 0;
};

}  // namespace Engine
