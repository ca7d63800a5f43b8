#pragma once
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/events/Event.h"

namespace Engine {
class ApplicationInfo;
}

namespace TorvaneCommon::RateUs {

class RateUsPopupModel;
class RateUsPopupView;

/// Runs the popup: a rating of `MinRateValue` stars or more counts as rated and opens the
/// store page; every press of rate or later closes it.
class RateUsPopupController : public Engine::IInitializable, public Engine::IDisposable {
  public:
    /// The lowest rating that counts as a good one.
    static constexpr int MinRateValue = 4;

    /// All three outlive the controller; `application` opens the store address (http and https
    /// only, without a shell).
    RateUsPopupController(RateUsPopupModel& model, RateUsPopupView& view,
                          Engine::ApplicationInfo& application);

    /// Raised after a good rating, before the store page opens.
    Engine::Event<> OnRateApp;

    /// Shows the popup.
    void ShowWindow();
    /// Listens to the popup's buttons.
    void Initialize() override;
    /// Stops listening.
    void Dispose() override;
    /// Opens the store address.
    void OpenRateUrl();

  private:
    void OnRateButtonClick(int rate);
    void OnLaterButtonClick();

    RateUsPopupModel& model_;
    RateUsPopupView& view_;
    Engine::ApplicationInfo& application_;
    Engine::Subscription rate_;
    Engine::Subscription later_;
};

}  // namespace TorvaneCommon::RateUs
