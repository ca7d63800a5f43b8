#include "app/scenes/SceneLoader.h"

#include <stdexcept>

#include "engine/routines/Wait.h"
#include "engine/scenes/SceneManager.h"

namespace Core::Scenes {

namespace {

/// The progress at which a held load is ready for activation.
constexpr float ReadyForActivation = 0.9f;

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
            throw std::runtime_error("scene '" + name + "' did not load: " + operation->GetError());
        }
        co_await Engine::WaitForNextFrame();
    }
    operation->allowSceneActivation = true;
}

}  // namespace Core::Scenes
