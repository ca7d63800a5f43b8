/*
 * Asks the model before calling the platform, and passes the platform's rating event back to the
 * model.
 */
#include "library/rate_us/RateUsService.h"

#include "library/rate_us/IRateUs.h"
#include "library/rate_us/RateUsModel.h"

namespace TorvaneCommon::RateUs {

RateUsService::RateUsService(RateUsModel& rateUsModel, IRateUs& rateUs)
    : model_(rateUsModel), rateUs_(rateUs) {
    // Subscribed once model_ is set, because the callback goes through it.
    rated_ = rateUs_.OnRateApp().Subscribe([this] { MarkRated(); });
}

void RateUsService::ShowRateWindow() {
    if (model_.CanShowRateWindow()) rateUs_.MarkRated();
}

void RateUsService::MarkRated() {
    model_.MarkRated();
}

}  // namespace TorvaneCommon::RateUs
