#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/input/InputSystem.h"

namespace Engine {
class Button;
class SceneManager;
}  // namespace Engine

namespace Larkspindle::Showcase {

/// The showcase's way back to the game: its header's back button, and the back action (Escape,
/// Backspace, a phone's back button), which first closes the window open over the page and
/// then leaves. Closing presses the window's own close button, as a person would.
class ShowcaseBackNavigator : public Engine::Component, public Engine::InputSystem::Listener {
  public:
    /// The scene the showcase goes back to.
    static constexpr const char* GameScene = "Game";

    Engine::Handle<Engine::Button> backButton;
    /// The close buttons of the windows that open over the page, the topmost first.
    std::vector<Engine::Handle<Engine::Button>> closeButtons;

    static void DescribeFields(auto& fields) {
        fields.Field("backButton", &ShowcaseBackNavigator::backButton);
        fields.Field("closeButtons", &ShowcaseBackNavigator::closeButtons);
    }

    /// Injection: the scene manager that loads the game.
    void Construct(Engine::SceneManager& scenes);

    /// Wires the back button.
    void Awake() override;
    /// Listens to the back action while the showcase is up.
    void OnEnable() override;
    void OnDisable() override;

    /// Closes the open window, or leaves the showcase when none is open.
    void OnBack() override;
    /// Loads the game scene (its level and coins are the saved ones, untouched here).
    void Leave();

  private:
    /// Presses the close button of the topmost open window; false when none is open.
    bool CloseOpenWindow();

    Engine::SceneManager* sceneManager = nullptr;
    Engine::Subscription backClick_;
    bool leaving_ = false;
};

}  // namespace Larkspindle::Showcase
