#pragma once

namespace Core::Scenes {

class SceneLoader;

/// A scene's start-up step, made eagerly by the scene's context: creating it runs its flow.
/// A C++ base cannot reach its derived flow from its own constructor, so every final initialiser
/// calls RunSceneFlow at the end of its constructor.
class BaseSceneIniter {
  public:
    virtual ~BaseSceneIniter() = default;
    BaseSceneIniter(const BaseSceneIniter&) = delete;
    BaseSceneIniter& operator=(const BaseSceneIniter&) = delete;

  protected:
    /// `sceneLoader` outlives the initialiser (it lives in the project context).
    explicit BaseSceneIniter(SceneLoader& sceneLoader) : sceneLoader(sceneLoader) {}

    /// What the scene does when it starts.
    virtual void RunSceneFlow() = 0;

    SceneLoader& sceneLoader;
};

}  // namespace Core::Scenes
