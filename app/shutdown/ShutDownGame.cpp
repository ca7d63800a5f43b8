/*
 * Ends a run by notifying components first and disposing the project's container last, and returns
 * early when that container is already disposed.
 */
#include "app/shutdown/ShutDownGame.h"

#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"

namespace Larkspindle {

void ShutDownGame(Engine::Runtime& runtime) {
    auto* project = runtime.FindModule<Engine::ProjectContext>();
    if (project && project->GetContainer().IsDisposed()) return;
    runtime.SendApplicationQuit();
    if (project) project->GetContainer().Dispose();
}

}  // namespace Larkspindle
