#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/di/ContextKernel.h"
#include "engine/di/DiContainer.h"

namespace Engine {

class ProjectContext;
class Scene;

/// A scene's DI context: a child of the project container, filled by the installers the scene
/// file names and then by the installer components placed in the scene. Lives on its own object
/// in the scene and ends (disposing its services) with it.
class SceneContext : public ContextKernel {
  public:
    /// Adds a context object to `scene` (created before the scene's own objects, so it is
    /// also the first to go when the scene unloads).
    static SceneContext& Create(Scene& scene);

    /// Runs the named installers, then every MonoInstaller in the scene (inactive included),
    /// then injects every component of the scene. Eager objects are made by the caller with
    /// GetContainer().ResolveEagerBindings() and started with InitializeAll().
    void Install(ProjectContext& project, const std::vector<std::string>& installerNames);
    /// The scene's container; valid once Install ran.
    DiContainer& GetContainer();

    void OnDestroy() override;

  private:
    std::unique_ptr<DiContainer> container_;
};

}  // namespace Engine
