/*
 * Drives a testers' panel: Awake subscribes the button handlers and decides whether the panel can
 * open at all, and later clicks run those handlers. Construct has to come first, because Awake
 * asks the injected scene manager whether the showcase scene can be loaded. Show and Hide switch
 * only the inner panel, so the overlay's own object stays as it is. The wipe takes two clicks: one
 * fills in and opens the question, the other deletes the preferences and loads scene 0.
 */
#include "game/ui/screens/DebugScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/LevelController.h"
#include "game/level/PlayerProgressContainer.h"
#include "game/ui/screens/UIManager.h"

namespace Bowling {

void DebugScreen::Construct(LevelController& controller, Engine::PreferenceStore& store,
                            Engine::SceneManager& scenes, PlayerProgressContainer& progress) {
    levelController = &controller;
    preferences = &store;
    sceneManager = &scenes;
    progressContainer = &progress;
}

void DebugScreen::Awake() {
    // Skips buttons the layout leaves unassigned, so none of them is required.
    const auto wire = [this](const Engine::Handle<Engine::Button>& button, auto action) {
        if (button) subscriptions_.push_back(button->onClick.Subscribe(action));
    };
    wire(debugButton, [this] {
        // Reads the panel's own active flag instead of a separate bool, so the toggle stays right
        // after the close button or a level skip has hidden the panel.
        if (debugPanel && debugPanel->IsActiveSelf()) {
            Hide();
        } else {
            Show();
        }
    });
    wire(closeButton, [this] { Hide(); });
    wire(resetToStartButton, [this] { AskToReset(); });
    wire(confirmResetButton, [this] { ResetToStart(); });
    wire(cancelResetButton, [this] { SetConfirmShown(false); });
    wire(nextLevelButton, [this] {
        if (levelController) levelController->NextLevel();
        // The tester wants to see the level they skipped to, not the panel over it.
        Hide();
    });
    wire(hideUiButton, [this] { ToggleInterface(); });
    wire(showcaseButton, [this] { OpenShowcase(); });
    if (showcaseButton) {
        showcaseButton->GetGameObject().SetActive(sceneManager &&
                                                  sceneManager->CanLoad(ShowcaseScene));
    }
    const auto* application = GetRuntime().FindModule<Engine::ApplicationInfo>();
    // Without an ApplicationInfo module the mode counts as off, which hides the corner button and
    // makes Show do nothing.
    testersMode = application && application->TestersMode();
    if (debugButton) debugButton->GetGameObject().SetActive(testersMode);
    // Closes the panel and the question whatever active state they were laid out with.
    Hide();
    isUiShow = true;
    RefreshHideUiLabel();
}

void DebugScreen::Show() {
    if (testersMode && debugPanel) debugPanel->SetActive(true);
}

void DebugScreen::Hide(std::function<void()>) {
    // Closed along with the panel, or the question would still be open the next time the panel is
    // shown.
    SetConfirmShown(false);
    if (debugPanel) debugPanel->SetActive(false);
}

std::string DebugScreen::ResetQuestion(int levelForView, int coins) {
    // For example, level 7 with 1 coin gives "LEVEL 7 and 1 coin will be lost.", while 0 or 20
    // coins take the plural.
    return "LEVEL " + std::to_string(levelForView) + " and " + std::to_string(coins) +
           (coins == 1 ? " coin" : " coins") + " will be lost.";
}

void DebugScreen::AskToReset() {
    if (confirmText && progressContainer) {
        const PlayerProgress& progress = progressContainer->Progress();
        confirmText->SetText(ResetQuestion(progress.CurrentLevelForView(), progress.Coins()));
    }
    // The wipe waits for the answer: only the question's own reset button starts it.
    SetConfirmShown(true);
}

void DebugScreen::SetConfirmShown(bool shown) {
    if (confirmPanel) confirmPanel->SetActive(shown);
}

void DebugScreen::RefreshHideUiLabel() {
    if (!hideUiButton) return;
    if (auto* label = hideUiButton->GetGameObject().GetComponentInChildren<Engine::Text>(true)) {
        label->SetText(isUiShow ? "HIDE UI" : "SHOW UI");
    }
}

void DebugScreen::ToggleInterface() {
    // Flipped before the label is refreshed, so the label names what the next press does: the
    // first press makes the flag false and the label "SHOW UI".
    isUiShow = !isUiShow;
    RefreshHideUiLabel();
    if (UIManager* manager = UIManager::Instance.Get()) manager->Debug_UpdateUI();
}

void DebugScreen::ResetToStart() {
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
