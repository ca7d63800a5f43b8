/*
 * Drives a tester panel from buttons wired once in `Awake`. `Show` and `Hide` switch `debugPanel`
 * rather than the component's own object, so closing the panel does not deactivate this component.
 * The interface toggle keeps its state in `isUiShow`, which sets the label and is read from
 * outside through `IsUiShow`. The remaining actions go to the level controller, the preference
 * store and the scene manager handed over in `Construct`, each checked for null before use.
 */
#include "game/ui/screens/DebugScreen.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/LevelController.h"
#include "game/ui/screens/UIManager.h"

namespace Bowling {

void DebugScreen::Construct(LevelController& controller, Engine::PreferenceStore& store,
                            Engine::SceneManager& scenes) {
    levelController = &controller;
    preferences = &store;
    sceneManager = &scenes;
}

void DebugScreen::Awake() {
    // Skips a button that was not assigned, so a scene may leave out some of them.
    const auto wire = [this](const Engine::Handle<Engine::Button>& button, auto action) {
        if (button) subscriptions_.push_back(button->onClick.Subscribe(action));
    };
    wire(debugButton, [this] {
        // Reads the panel's own active flag instead of a separate one, so the toggle stays right
        // after the close button has hidden the panel.
        if (debugPanel && debugPanel->IsActiveSelf()) {
            Hide();
        } else {
            Show();
        }
    });
    wire(closeButton, [this] {
        if (debugPanel) debugPanel->SetActive(false);
    });
    wire(resetToStartButton, [this] { ResetToStart(); });
    wire(nextLevelButton, [this] {
        if (levelController) levelController->NextLevel();
    });
    wire(hideUiButton, [this] { ToggleInterface(); });
    wire(showcaseButton, [this] { OpenShowcase(); });
    if (showcaseButton) {
        showcaseButton->GetGameObject().SetActive(sceneManager &&
                                                  sceneManager->CanLoad(ShowcaseScene));
    }
    Hide();
    isUiShow = true;
    RefreshHideUiLabel();
}

void DebugScreen::Show() {
    if (debugPanel) debugPanel->SetActive(true);
}

void DebugScreen::Hide(std::function<void()>) {
    if (debugPanel) debugPanel->SetActive(false);
}

void DebugScreen::RefreshHideUiLabel() {
    if (!hideUiButton) return;
    if (auto* label = hideUiButton->GetGameObject().GetComponentInChildren<Engine::Text>(true)) {
        // The label names what the next press will do: while the interface is shown it reads "HIDE
        // UI".
        label->SetText(isUiShow ? "HIDE UI" : "SHOW UI");
    }
}

void DebugScreen::ToggleInterface() {
    // The flag flips before the label and the manager are refreshed, since the label is computed
    // from the new value.
    isUiShow = !isUiShow;
    RefreshHideUiLabel();
    if (UIManager* manager = UIManager::Instance.Get()) manager->Debug_UpdateUI();
}

void DebugScreen::ResetToStart() {
    // The store is emptied and saved before the load is requested, so the reloaded first scene
    // does not find the old values.
    if (preferences) {
        preferences->DeleteAll();
        // Written at once, so that a quit right after the reset does not bring the old state back.
        preferences->Save();
    }
    // The scene manager holds the load until the frame ends: the click is still being handled.
    if (sceneManager) sceneManager->LoadScene(0);
}

void DebugScreen::OpenShowcase() {
    if (!sceneManager || !sceneManager->CanLoad(ShowcaseScene)) return;
    sceneManager->LoadScene(ShowcaseScene);
}

}  // namespace Bowling
