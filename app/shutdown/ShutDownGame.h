#pragma once

namespace Engine {
class Runtime;
}

namespace Larkspindle {

/// The end of every run, whatever ended it (closed window, signal, last headless frame):
/// components hear that the application quits while everything still stands (the progress
/// record stamps its pause), then the project context shuts its services down, which saves
/// every record. Safe to call twice; the second call finds nothing left to do.
void ShutDownGame(Engine::Runtime& runtime);

}  // namespace Larkspindle
