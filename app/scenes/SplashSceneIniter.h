#pragma once
#include "app/scenes/BaseSceneIniter.h"

namespace Engine {
class SceneManager;
}

namespace Core::Scenes {

/// The splash scene's start-up: replaces the splash by the "Loading" scene at once, through the
/// engine (the scene loader is for the game scene's held load).
class SplashSceneIniter final : public BaseSceneIniter {
  public:
    /// Runs the flow. Both outlive the initialiser.
    SplashSceneIniter(SceneLoader& sceneLoader, Engine::SceneManager& scenes);

  protected:
    void RunSceneFlow() override;

  private:
    Engine::SceneManager& scenes_;
};

}  // namespace Core::Scenes
