#pragma once
#include <string>

#include "engine/routines/Task.h"
#include "engine/scenes/LoadSceneMode.h"

namespace Engine {
class SceneManager;
}

namespace Core::Scenes {

/// Loads scenes for the start-up chain: at once, or over frames with the activation held until
/// the load is ready.
class SceneLoader {
  public:
    /// `scenes` outlives the loader.
    explicit SceneLoader(Engine::SceneManager& scenes) : scenes_(scenes) {}

    /// Replaces the loaded scenes by `name`.
    void LoadScene(const std::string& name);
    /// Starts loading `name` in `mode` with its activation held, waits until the engine reports
    /// 0.9 progress, then releases the activation, which the engine carries out in a later
    /// frame. Awaiting the task starts it. Fails (with the engine's reason) when the load fails.
    Engine::Task<> LoadSceneAsync(std::string name, Engine::LoadSceneMode mode);

  private:
    Engine::SceneManager& scenes_;
};

}  // namespace Core::Scenes
