/*
 * Opens the rating popup and passes on the controller's event; MarkRated itself raises nothing, so
 * listeners wait for the controller.
 */
#include "library/rate_us/AndroidRateUs.h"

#include "library/rate_us/RateUsPopupController.h"

namespace TorvaneCommon::RateUs {

AndroidRateUs::AndroidRateUs(RateUsPopupController& rateUsPopupController)
    : controller_(rateUsPopupController) {
    forwarded_ = controller_.OnRateApp.Subscribe([this] { onRateApp_.Invoke(); });
}

void AndroidRateUs::MarkRated() {
    controller_.ShowWindow();
}

}  // namespace TorvaneCommon::RateUs
