#pragma once

namespace Engine {
class Runtime;
class Scene;
}  // namespace Engine

namespace Larkspindle {

struct LaunchOptions;

/// A floor, ten pins in a triangle and a ball rolled into them, all simulated. When the scene
/// ends it prints how many pins were left tilted more than 30 degrees.
void BuildPhysicsDemo(Engine::Runtime& runtime, Engine::Scene& scene, const LaunchOptions& options);

/// Pins of the demo scene tilted more than 30 degrees from upright.
int CountTiltedPins(const Engine::Scene& scene);

}  // namespace Larkspindle
