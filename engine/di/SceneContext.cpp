/*
 * Builds a scene's container as a child of the project's, fills it and injects the scene's
 * objects. Install runs once per container; GetContainer throws before it and again after
 * OnDestroy, which lets the container go.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/Scene.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"

namespace Engine {

SceneContext& SceneContext::Create(Scene& scene) {
    return scene.CreateGameObject("SceneContext").AddComponent<SceneContext>();
}

void SceneContext::Install(ProjectContext& project,
                           const std::vector<std::string>& installerNames) {
    if (container_)
        throw DiError("scene context of '" + GetScene().GetName() + "' is installed already");
    container_ = std::make_unique<DiContainer>(GetRuntime(), &GetScene(), &project.GetContainer());
    Drive(container_.get());
    for (const std::string& name : installerNames) project.RunInstaller(*container_, name);
    for (MonoInstaller* installer : GetScene().FindObjectsOfType<MonoInstaller>(true)) {
        container_->Install(*installer);
    }
    // Injection waits until all installers have run, so a component can receive a binding from any
    // of them.
    for (GameObject* root : GetScene().GetRootGameObjects()) container_->Inject(*root);
}

DiContainer& SceneContext::GetContainer() {
    if (!container_)
        throw DiError("scene context of '" + GetScene().GetName() + "' is not installed");
    return *container_;
}

void SceneContext::OnDestroy() {
    // Disposed and released while the scene's objects still exist.
    Drive(nullptr);
    // Drive(nullptr) comes first because the base class was handed a raw pointer to this
    // container, which is freed here.
    container_.reset();
}

}  // namespace Engine
