#pragma once

namespace Engine {
class Runtime;
}

namespace Larkspindle {

struct LaunchOptions;

/// Level attempts an unattended run plays when the command line names no number.
inline constexpr int DefaultAutoplayAttempts = 3;

/// Puts the unattended player into the active (game) scene: it throws, presses the overlays'
/// buttons like a person, reports every verdict, result and revive on stdout and in the report
/// file, and asks the runtime to quit once the planned level attempts are played.
void StartAutoplay(Engine::Runtime& runtime, const LaunchOptions& options);

/// Frames an unattended run may take before it is cut off (a stuck level must not hang CI).
int AutoplayFrameBudget(const LaunchOptions& options);

}  // namespace Larkspindle
