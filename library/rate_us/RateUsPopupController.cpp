/*
 * Turns the view's button events into closing the popup and, for a good rating, an event followed
 * by the store page. Presses have no effect here before Initialize or after Dispose.
 */
#include "library/rate_us/RateUsPopupController.h"

#include "engine/platform/ApplicationInfo.h"
#include "library/rate_us/RateUsPopupModel.h"
#include "library/rate_us/RateUsPopupView.h"

namespace TorvaneCommon::RateUs {

RateUsPopupController::RateUsPopupController(RateUsPopupModel& model, RateUsPopupView& view,
                                             Engine::ApplicationInfo& application)
    : model_(model), view_(view), application_(application) {}

void RateUsPopupController::ShowWindow() {
    view_.Show();
}

void RateUsPopupController::Initialize() {
    // Both callbacks capture this, so their subscriptions are kept as members for Dispose to end.
    rate_ = view_.OnRateButtonClick.Subscribe([this](int rate) { OnRateButtonClick(rate); });
    later_ = view_.OnLaterButtonClick.Subscribe([this] { OnLaterButtonClick(); });
}

void RateUsPopupController::Dispose() {
    rate_.Reset();
    later_.Reset();
}

void RateUsPopupController::OpenRateUrl() {
    application_.OpenAddress(model_.RateUrl());
}

void RateUsPopupController::OnRateButtonClick(int rate) {
    // With the minimum at 4, a rating of 4 passes; 3, or the 0 sent when no star was tapped, just
    // closes the popup.
    if (rate >= MinRateValue) {
        OnRateApp.Invoke();
        OpenRateUrl();
    }
    view_.Hide();
}

void RateUsPopupController::OnLaterButtonClick() {
    view_.Hide();
}

}  // namespace TorvaneCommon::RateUs
