/*
 * Weighs the saved record, the host's value and the configured threshold, reading them anew on
 * each call and caching none.
 */
#include "library/rate_us/RateUsModel.h"

#include "library/rate_us/IRateConditionalProvider.h"
#include "library/rate_us/RateUsConfig.h"
#include "library/rate_us/RateUsData.h"
#include "library/save/DataContainer.h"

namespace TorvaneCommon::RateUs {

RateUsModel::RateUsModel(SaveSystem::DataContainer& dataContainer, RateUsConfig& rateUsConfig,
                         IRateConditionalProvider& rateConditionalProvider)
    : dataContainer_(dataContainer), config_(rateUsConfig), provider_(rateConditionalProvider) {}

bool RateUsModel::CanShowRateWindow() const {
    // A load replaces the record's instance, so a reference kept between calls would dangle.
    if (dataContainer_.GetData<RateUsData>().WasRated()) return false;
    // The threshold is inclusive: at 3, a value of 3 passes and 2 does not.
    return provider_.GetConditionalValue() >= config_.Value;
}

void RateUsModel::MarkRated() {
    dataContainer_.GetData<RateUsData>().MarkRated();
}

}  // namespace TorvaneCommon::RateUs
