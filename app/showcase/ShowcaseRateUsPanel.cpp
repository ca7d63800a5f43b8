/*
 * Lets a slider edit the player level in the save container and reports, frame by frame, how that
 * level compares with the rate-us threshold. Construct has to run before Awake, which fills the
 * slider from the record and subscribes to both controls. The slider writes the record and
 * DrawStatus reads it back, so the two meet only in the container.
 */
#include "app/showcase/ShowcaseRateUsPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "library/profile/UserData.h"
#include "library/rate_us/RateUsConfig.h"
#include "library/rate_us/RateUsData.h"
#include "library/rate_us/RateUsService.h"
#include "library/save/DataContainer.h"

namespace Larkspindle::Showcase {

using TorvaneCommon::UserProfile::UserData;

void ShowcaseRateUsPanel::Construct(TorvaneCommon::RateUs::RateUsService& service,
                                    TorvaneCommon::SaveSystem::DataContainer& dataContainer,
                                    TorvaneCommon::RateUs::RateUsConfig& config) {
    service_ = &service;
    data_ = &dataContainer;
    config_ = &config;
}

void ShowcaseRateUsPanel::Awake() {
    if (!data_) return;
    if (Engine::Slider* slider = levelSlider.Get()) {
        slider->SetValueWithoutNotify(static_cast<float>(data_->GetData<UserData>().Level));
        slide_ = slider->onValueChanged.Subscribe([this](float value) {
            // Rounds to the nearest whole level, halves away from zero: 4.5 is stored as 5, where
            // a plain cast would store 4.
            data_->GetData<UserData>().Level = static_cast<std::int32_t>(std::lround(value));
        });
    }
    if (Engine::Button* ask = askButton.Get()) {
        ask_ = ask->onClick.Subscribe([this] { service_->ShowRateWindow(); });
    }
}

void ShowcaseRateUsPanel::Update() {
    DrawStatus();
}

void ShowcaseRateUsPanel::DrawStatus() {
    Engine::Text* status = statusLabel.Get();
    if (!status || !data_) return;
    const bool rated = data_->GetData<TorvaneCommon::RateUs::RateUsData>().WasRated();
    const std::int32_t level = data_->GetData<UserData>().Level;
    // A rating wins over the level. Otherwise reaching the threshold is enough: with a Value of 5,
    // level 5 may ask and level 4 still waits.
    const std::string line =
        rated ? "Rated: the prompt will not ask again"
              : fmt::format("Player level {}: {}", level,
                            level >= config_->Value ? "the prompt may ask"
                                                    : fmt::format("the prompt waits for level {}", config_->Value));
    // This runs every frame, so the label is written only when its line differs.
    if (status->GetText() != line) status->SetText(line);
}

}  // namespace Larkspindle::Showcase
