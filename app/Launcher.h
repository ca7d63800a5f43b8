#pragma once
#include "app/LaunchOptions.h"

namespace Engine {
class Platform;
}

namespace Larkspindle {

/// Builds the engine for the given options, starts the first scene and runs the main loop
/// until the game quits or the frame limit is reached, reaching the machine only through
/// `platform`. Returns the process exit code.
int Launch(const LaunchOptions& options, Engine::Platform& platform);

}  // namespace Larkspindle
