#include "app/scenes/LoadingSceneIniter.h"

#include <string>

#include "app/scenes/SceneLoader.h"
#include "app/scenes/SceneType.h"
#include "engine/routines/CoroutineScheduler.h"

namespace Core::Scenes {

namespace {

// Holds only the loader (project-wide): the "Loading" scene, and this initialiser with it, is
// gone before the game scene has finished starting.
Engine::Task<> LoadGame(SceneLoader& loader) {
    co_await loader.LoadSceneAsync(std::string(SceneName(SceneType::Game)),
                                   Engine::LoadSceneMode::Single);
}

}  // namespace

LoadingSceneIniter::LoadingSceneIniter(SceneLoader& sceneLoader, Engine::CoroutineScheduler& routines)
    : BaseSceneIniter(sceneLoader), routines_(routines) {
    RunSceneFlow();
}

void LoadingSceneIniter::RunSceneFlow() {
    routines_.StartRoutine(LoadGame(sceneLoader));
}

}  // namespace Core::Scenes
