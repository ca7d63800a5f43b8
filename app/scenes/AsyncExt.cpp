/*
 * Waits in a coroutine that shares ownership of the operation; one already done finishes without
 * suspending.
 */
#include "app/scenes/AsyncExt.h"

#include "engine/routines/Wait.h"

namespace Core {

Engine::Task<> AsyncExt::Await(std::shared_ptr<const Engine::AsyncOperation> operation) {
    while (!operation->IsDone()) co_await Engine::WaitFor(operation);
}

}  // namespace Core
