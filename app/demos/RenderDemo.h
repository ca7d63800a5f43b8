#pragma once

namespace Engine {
class Runtime;
class Scene;
}  // namespace Engine

namespace Larkspindle {

struct LaunchOptions;

/// The renderer's showcase: a lit lane under a gradient sky with fog, ten pins casting soft
/// shadows, a ball leaving a trail, a repeating particle burst and a UI overlay.
void BuildRenderDemo(Engine::Runtime& runtime, Engine::Scene& scene, const LaunchOptions& options);

}  // namespace Larkspindle
