#pragma once

namespace Engine {
class Runtime;
}

namespace Larkspindle {

struct LaunchOptions;

/// Level attempts an unattended run plays when the command line names no number.
inline constexpr int DefaultAutoplayAttempts = 3;

/// Puts the unattended player and its end-screen stand-in into the active (game) scene: it
/// plays the planned level attempts, reports them on stdout and in the report file, then asks
/// the runtime to quit.
void StartAutoplay(Engine::Runtime& runtime, const LaunchOptions& options);

/// Until the game has its end screens, a person's game moves on by itself too: a moment after a
/// win the next level starts, after a loss the level restarts. Does nothing outside the game scene.
void StartEndScreenStandIn(Engine::Runtime& runtime);

/// Frames an unattended run may take before it is cut off (a stuck level must not hang CI).
int AutoplayFrameBudget(const LaunchOptions& options);

}  // namespace Larkspindle
