#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/curves/AnimationInfo.h"
#include "engine/math/Math.h"
#include "game/ui/screens/SettingsButtonType.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Bowling {

/// One button of the menu's settings row: it fades in while sliding one step out of the
/// settings button, and fades out where it stands.
class SettingButton : public Engine::Component {
  public:
    SettingsButtonType settingsButtonType = SettingsButtonType::Vibro;
    Engine::Handle<Engine::Image> buttonBackImage;
    Engine::Handle<Engine::Image> buttonInsideImage;
    Engine::AnimationInfo settingAnim1;
    Engine::Vector2 xOffset{0.0f};

    static void DescribeFields(auto& fields) {
        fields.Field("settingsButtonType", &SettingButton::settingsButtonType);
        fields.Field("buttonBackImage", &SettingButton::buttonBackImage);
        fields.Field("buttonInsideImage", &SettingButton::buttonInsideImage);
        fields.Field("settingAnim1", &SettingButton::settingAnim1);
        fields.Field("xOffset", &SettingButton::xOffset);
    }

    /// Takes its own rectangle and button and hides at once.
    void Awake() override;
    void OnDestroy() override;

    /// Stops reacting at once and fades out after `delay` seconds.
    void Hide(float delay);
    /// Reacts again at once; after `delay` fades in while moving from
    /// origin - step x index + xOffset one further step.
    void Show(float delay, Engine::Vector2 origin, Engine::Vector2 step, int index);

    SettingsButtonType GetSettingsButtonType() const { return settingsButtonType; }
    Engine::Button* GetButton() const { return button.Get(); }

  private:
    void FadeImages(float alpha, float delay);

    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::Button> button;
};

}  // namespace Bowling
