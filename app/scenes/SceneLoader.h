#pragma once
#include <string>

#include "engine/routines/Task.h"
#include "engine/scenes/LoadSceneMode.h"

namespace Engine {
class Runtime;
class SceneManager;
}  // namespace Engine

namespace Core::Scenes {

/// Loads scenes for the start-up chain: at once, or over frames with the activation held until
/// the load is ready. Every scene it loads is one the game cannot go on without, so a load
/// that fails (a damaged designer file) ends the run with a failure status instead of leaving
/// the player on a loading screen for ever.
class SceneLoader {
  public:
    /// `scenes` and `runtime` outlive the loader.
    SceneLoader(Engine::SceneManager& scenes, Engine::Runtime& runtime)
        : scenes_(scenes), runtime_(runtime) {}

    /// Replaces the loaded scenes by `name`.
    void LoadScene(const std::string& name);
    /// Starts loading `name` in `mode` with its activation held, waits until the engine reports
    /// 0.9 progress, then releases the activation, which the engine carries out in a later
    /// frame. Awaiting the task starts it. Fails (with the engine's reason) when the load fails.
    Engine::Task<> LoadSceneAsync(std::string name, Engine::LoadSceneMode mode);

  private:
    Engine::SceneManager& scenes_;
    Engine::Runtime& runtime_;
};

}  // namespace Core::Scenes
