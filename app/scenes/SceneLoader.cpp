#include "app/scenes/SceneLoader.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/scenes/SceneManager.h"

namespace Core::Scenes {

namespace {

/// The progress at which a held load is ready for activation.
constexpr float ReadyForActivation = 0.9f;
/// How the run ends when a scene the game needs cannot load.
constexpr int FailedLoadExitCode = 1;

void EndTheRun(Engine::Runtime& runtime, const std::string& name) {
    runtime.GetLog().Error("the game cannot go on without scene '{}': it stops", name);
    runtime.RequestQuit(FailedLoadExitCode);
}

}  // namespace

void SceneLoader::LoadScene(const std::string& name) {
    scenes_.LoadScene(name, Engine::LoadSceneMode::Single);
}

Engine::Task<> SceneLoader::LoadSceneAsync(std::string name, Engine::LoadSceneMode mode) {
    const std::shared_ptr<Engine::SceneLoadOperation> operation = scenes_.LoadSceneAsync(name, mode);
    operation->allowSceneActivation = false;
    while (operation->Progress() < ReadyForActivation) {
        // A load that failed is done below 0.9 and would otherwise be waited for for ever.
        if (operation->IsDone()) {
            EndTheRun(runtime_, name);
            throw std::runtime_error("scene '" + name + "' did not load: " + operation->GetError());
        }
        co_await Engine::WaitForNextFrame();
    }
    // The engine builds the scene when it activates it, after this task has completed.
    operation->Completed.Add([&runtime = runtime_, name](Engine::SceneLoadOperation& done) {
        if (done.HasFailed()) EndTheRun(runtime, name);
    });
    operation->allowSceneActivation = true;
}

}  // namespace Core::Scenes
