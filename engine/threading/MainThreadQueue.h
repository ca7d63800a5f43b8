#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/RuntimeModule.h"

namespace Engine {

/// Hands work finished on other threads back to the main thread. Post may be called from any
/// thread; the posted work runs on the main thread at the start of the next frame, in the order
/// it was posted. This is the only place where threads meet: everything else in the engine and
/// the game is touched by the main thread alone.
class MainThreadQueue : public RuntimeModule {
  public:
    /// Queues `work` to run on the main thread during the next frame's input step.
    void Post(std::function<void()> work);

    /// Runs the work posted so far. Work posted while draining waits for the next frame, so a
    /// job that re-posts itself cannot stall the frame.
    void OnInput() override;

    /// Number of jobs waiting for the next drain.
    std::size_t PendingCount() const;

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> pending_;
};

}  // namespace Engine
