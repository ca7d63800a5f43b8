#include "app/showcase/ShowcaseBackNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"

namespace Larkspindle::Showcase {

void ShowcaseBackNavigator::Construct(Engine::SceneManager& scenes) { sceneManager = &scenes; }

void ShowcaseBackNavigator::Awake() {
    if (backButton) backClick_ = backButton->onClick.Subscribe([this] { Leave(); });
}

void ShowcaseBackNavigator::OnEnable() {
    if (auto* input = GetRuntime().FindModule<Engine::InputSystem>()) input->AddListener(*this);
}

void ShowcaseBackNavigator::OnDisable() {
    if (auto* input = GetRuntime().FindModule<Engine::InputSystem>()) input->RemoveListener(*this);
}

void ShowcaseBackNavigator::OnBack() {
    if (!CloseOpenWindow()) Leave();
}

bool ShowcaseBackNavigator::CloseOpenWindow() {
    for (const auto& close : closeButtons) {
        if (!close || !close->GetGameObject().IsActiveInHierarchy()) continue;
        if (close->IsInteractable()) close->onClick.Invoke();
        // A window on its way out takes the press too: a second one must not leave under it.
        return true;
    }
    return false;
}

void ShowcaseBackNavigator::Leave() {
    // The load waits for the frame's end; a second press meanwhile must not load twice.
    if (leaving_ || !sceneManager || !sceneManager->CanLoad(GameScene)) return;
    leaving_ = true;
    sceneManager->LoadScene(GameScene);
}

}  // namespace Larkspindle::Showcase
