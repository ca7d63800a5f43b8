/*
 * Leaves the splash from within the constructor, which runs the scene flow at once.
 */
#include "app/scenes/SplashSceneIniter.h"

#include <string>

#include "app/scenes/SceneType.h"
#include "engine/scenes/SceneManager.h"

namespace Core::Scenes {

SplashSceneIniter::SplashSceneIniter(SceneLoader& sceneLoader, Engine::SceneManager& scenes)
    : BaseSceneIniter(sceneLoader), scenes_(scenes) {
    // Inside the constructor this runs this class's own override; scenes_ is already bound.
    RunSceneFlow();
}

void SplashSceneIniter::RunSceneFlow() {
    scenes_.LoadScene(std::string(SceneName(SceneType::Loading)), Engine::LoadSceneMode::Single);
}

}  // namespace Core::Scenes
