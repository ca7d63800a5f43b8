#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/ui/screens/BaseScreen.h"

namespace Engine {
class Button;
class GameObject;
class PreferenceStore;
class SceneManager;
}  // namespace Engine

namespace Bowling {

class LevelController;

/// A panel behind a small corner button for testers: hide or show the interface, skip to the
/// next level, wipe the saved state and start over, and open the library showcase scene.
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

    static void DescribeFields(auto& fields) {
        BaseScreen::DescribeFields(fields);
        fields.Field("debugButton", &DebugScreen::debugButton);
        fields.Field("debugPanel", &DebugScreen::debugPanel);
        fields.Field("nextLevelButton", &DebugScreen::nextLevelButton);
        fields.Field("hideUiButton", &DebugScreen::hideUiButton);
        fields.Field("resetToStartButton", &DebugScreen::resetToStartButton);
        fields.Field("closeButton", &DebugScreen::closeButton);
        fields.Field("showcaseButton", &DebugScreen::showcaseButton);
    }

    /// Injection: the level flow, the preference store and the scene manager.
    void Construct(LevelController& controller, Engine::PreferenceStore& store,
                   Engine::SceneManager& scenes);

    /// Wires the buttons, hides the panel and labels the interface toggle "HIDE UI".
    void Awake() override;
    /// Shows the panel.
    void Show() override;
    /// Hides the panel; never calls `onComplete`.
    void Hide(std::function<void()> onComplete = {}) override;

    /// Whether the interface is visible as far as this overlay knows.
    bool IsUiShow() const { return isUiShow; }

  private:
    void ToggleInterface();
    void ResetToStart();
    void OpenShowcase();
    void RefreshHideUiLabel();

    LevelController* levelController = nullptr;
    Engine::PreferenceStore* preferences = nullptr;
    Engine::SceneManager* sceneManager = nullptr;
    bool isUiShow = true;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Bowling
