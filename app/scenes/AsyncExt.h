#pragma once
#include <memory>

#include "engine/routines/AsyncOperation.h"
#include "engine/routines/Task.h"

namespace Core {

/// Waiting for the engine's asynchronous operations in routines.
class AsyncExt {
  public:
    /// Finishes once `operation` is done; each time it resumes early it waits again.
    static Engine::Task<> Await(std::shared_ptr<const Engine::AsyncOperation> operation);
};

}  // namespace Core
