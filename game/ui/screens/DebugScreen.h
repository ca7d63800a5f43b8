#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/ui/screens/BaseScreen.h"

namespace Engine {
class Button;
class GameObject;
class PreferenceStore;
class SceneManager;
class Text;
}  // namespace Engine

namespace Bowling {

class LevelController;
class PlayerProgressContainer;

/// A panel behind a small corner button for testers: hide or show the interface, skip to the
/// next level, wipe the saved state and start over, and open the library showcase scene. Players
/// never meet it: the button shows only in testers' mode, and the wipe asks first.
class DebugScreen : public BaseScreen {
  public:
    /// The scene the showcase button opens; the button is hidden where no such scene exists.
    static constexpr const char* ShowcaseScene = "Showcase";

    Engine::Handle<Engine::Button> debugButton;
    Engine::Handle<Engine::GameObject> debugPanel;
    Engine::Handle<Engine::Button> nextLevelButton;
    Engine::Handle<Engine::Button> hideUiButton;
    Engine::Handle<Engine::Button> resetToStartButton;
    Engine::Handle<Engine::Button> closeButton;
    Engine::Handle<Engine::Button> showcaseButton;
    /// The question before the wipe, with what it would lose, and its two answers.
    Engine::Handle<Engine::GameObject> confirmPanel;
    Engine::Handle<Engine::Text> confirmText;
    Engine::Handle<Engine::Button> confirmResetButton;
    Engine::Handle<Engine::Button> cancelResetButton;

    static void DescribeFields(auto& fields) {
        BaseScreen::DescribeFields(fields);
        fields.Field("debugButton", &DebugScreen::debugButton);
        fields.Field("debugPanel", &DebugScreen::debugPanel);
        fields.Field("nextLevelButton", &DebugScreen::nextLevelButton);
        fields.Field("hideUiButton", &DebugScreen::hideUiButton);
        fields.Field("resetToStartButton", &DebugScreen::resetToStartButton);
        fields.Field("closeButton", &DebugScreen::closeButton);
        fields.Field("showcaseButton", &DebugScreen::showcaseButton);
        fields.Field("confirmPanel", &DebugScreen::confirmPanel);
        fields.Field("confirmText", &DebugScreen::confirmText);
        fields.Field("confirmResetButton", &DebugScreen::confirmResetButton);
        fields.Field("cancelResetButton", &DebugScreen::cancelResetButton);
    }

    /// Injection: the level flow, the preference store, the scene manager and the progress
    /// record (what a wipe would lose).
    void Construct(LevelController& controller, Engine::PreferenceStore& store,
                   Engine::SceneManager& scenes, PlayerProgressContainer& progress);

    /// Wires the buttons, hides the panel, shows its button only in testers' mode and labels
    /// the interface toggle "HIDE UI".
    void Awake() override;
    /// Shows the panel (in testers' mode only).
    void Show() override;
    /// Hides the panel and any open question; never calls `onComplete`.
    void Hide(std::function<void()> onComplete = {}) override;

    /// Whether the interface is visible as far as this overlay knows.
    bool IsUiShow() const { return isUiShow; }
    /// Whether the testers' tools are offered in this run.
    bool IsTestersMode() const { return testersMode; }
    /// The question before a wipe, naming the level and coins it would lose.
    static std::string ResetQuestion(int levelForView, int coins);

  private:
    void ToggleInterface();
    void AskToReset();
    void SetConfirmShown(bool shown);
    void ResetToStart();
    void OpenShowcase();
    void RefreshHideUiLabel();

    LevelController* levelController = nullptr;
    Engine::PreferenceStore* preferences = nullptr;
    Engine::SceneManager* sceneManager = nullptr;
    PlayerProgressContainer* progressContainer = nullptr;
    bool isUiShow = true;
    bool testersMode = false;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Bowling
