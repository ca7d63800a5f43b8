#pragma once
#include "app/scenes/BaseSceneIniter.h"

namespace Engine {
class CoroutineScheduler;
}

namespace Core::Scenes {

/// The "Loading" scene's start-up: starts the held single load of the "Game" scene in a routine
/// nobody awaits. A failed load is logged by the loader, which then ends the run.
class LoadingSceneIniter final : public BaseSceneIniter {
  public:
    /// Runs the flow. Both outlive the initialiser.
    LoadingSceneIniter(SceneLoader& sceneLoader, Engine::CoroutineScheduler& routines);

  protected:
    void RunSceneFlow() override;

  private:
    Engine::CoroutineScheduler& routines_;
};

}  // namespace Core::Scenes
