#pragma once
#include <memory>

namespace Engine {
class AnimatorController;
class Runtime;
class Scene;
}  // namespace Engine

namespace Larkspindle {

struct LaunchOptions;

/// A box figure that idles, throws every 1.5 seconds and lets a ball go at its throw clip's
/// release event, cross-fading between the two. When the scene ends it prints how many balls
/// were released.
void BuildAnimatorDemo(Engine::Runtime& runtime, Engine::Scene& scene,
                       const LaunchOptions& options);

/// The figure's controller: "Idle" (looped sway) and "Throw" (its event
/// "Animation_OnBallThrow" at 0.45 s), trigger "Shot", back to Idle at the throw's end.
std::shared_ptr<Engine::AnimatorController> MakeDemoThrowerController();

/// Balls the demo figure has released so far (0 when the scene has no demo figure).
int CountReleasedBalls(const Engine::Scene& scene);

}  // namespace Larkspindle
