#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "game/ui/screens/BaseScreen.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Bowling {

class PlayerProgressContainer;
class SettingButton;
class TutorialAnimation;

/// The overlay shown when a level is spawned or revived, until the player starts dragging: the
/// tutorial hand and a settings button that opens a row with the vibration toggle.
class MenuScreen : public BaseScreen {
  public:
    Engine::Handle<TutorialAnimation> tutorialAnimation;
    Engine::Handle<Engine::Button> settingsButton;
    Engine::Handle<Engine::Button> vibroButton;
    Engine::Handle<Engine::Image> vibroImage;
    /// Sprite names in the vibration icon's atlas: the first is shown while vibration is off.
    std::string vibroOnSprite;
    std::string vibroOffSprite;
    Engine::Handle<Engine::Image> settingsInImage;
    Engine::Handle<Engine::Image> settingsOutImage;
    std::vector<Engine::Handle<SettingButton>> settingButtons;
    /// Step between the buttons of the open row.
    Engine::Vector2 offset2{0.0f};
    /// Delay step between the row's buttons.
    float animtime = 0.1f;

    static void DescribeFields(auto& fields) {
        BaseScreen::DescribeFields(fields);
        fields.Field("tutorialAnimation", &MenuScreen::tutorialAnimation);
        fields.Field("settingsButton", &MenuScreen::settingsButton);
        fields.Field("vibroButton", &MenuScreen::vibroButton);
        fields.Field("vibroImage", &MenuScreen::vibroImage);
        fields.Field("vibroOnSprite", &MenuScreen::vibroOnSprite);
        fields.Field("vibroOffSprite", &MenuScreen::vibroOffSprite);
        fields.Field("settingsInImage", &MenuScreen::settingsInImage);
        fields.Field("settingsOutImage", &MenuScreen::settingsOutImage);
        fields.Field("settingButtons", &MenuScreen::settingButtons);
        fields.Field("offset2", &MenuScreen::offset2);
        fields.Field("animtime", &MenuScreen::animtime);
    }

    /// Injection: the player's progress record.
    void Construct(PlayerProgressContainer& container);

    /// Wires the settings and vibration buttons and brings the vibration icon up to date.
    void Awake() override;
    /// Shows the overlay and starts the tutorial hand.
    void Show() override;
    /// Clears the tutorial hand and hides the overlay.
    void Hide(std::function<void()> onComplete = {}) override;

    /// Whether the settings row is open.
    bool InSettings() const { return inSettings; }

  private:
    void OnSettingsPressed();
    void OnVibroPressed();
    void RefreshVibroIcon();

    PlayerProgressContainer* progressContainer = nullptr;
    bool inSettings = false;
    std::vector<Engine::Handle<SettingButton>> settingButtonsTemp;
    Engine::Handle<Engine::RectTransform> rectTransform;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Bowling
