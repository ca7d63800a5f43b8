#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace TorvaneCommon::RateUs {
class RateUsConfig;
class RateUsService;
}  // namespace TorvaneCommon::RateUs
namespace TorvaneCommon::SaveSystem {
class DataContainer;
}

namespace Larkspindle::Showcase {

/// The showcase's rate-us controls: a slider for the player's level (the prompt's condition),
/// a line that tells the threshold and whether the game was rated, and a button that asks for
/// the prompt as a host game would.
class ShowcaseRateUsPanel : public Engine::Component {
  public:
    Engine::Handle<Engine::Button> askButton;
    Engine::Handle<Engine::Slider> levelSlider;
    Engine::Handle<Engine::Text> statusLabel;

    static void DescribeFields(auto& fields) {
        fields.Field("askButton", &ShowcaseRateUsPanel::askButton);
        fields.Field("levelSlider", &ShowcaseRateUsPanel::levelSlider);
        fields.Field("statusLabel", &ShowcaseRateUsPanel::statusLabel);
    }

    /// Injection: all three live as long as the scene.
    void Construct(TorvaneCommon::RateUs::RateUsService& service,
                   TorvaneCommon::SaveSystem::DataContainer& dataContainer,
                   TorvaneCommon::RateUs::RateUsConfig& config);
    void Awake() override;
    /// Keeps the status line current (a rating can come from the popup at any time).
    void Update() override;

  private:
    void DrawStatus();

    TorvaneCommon::RateUs::RateUsService* service_ = nullptr;
    TorvaneCommon::SaveSystem::DataContainer* data_ = nullptr;
    TorvaneCommon::RateUs::RateUsConfig* config_ = nullptr;
    Engine::Subscription ask_;
    Engine::Subscription slide_;
};

}  // namespace Larkspindle::Showcase
