#pragma once
#include "library/cross_promo/CrossPromoFeature.h"

namespace TorvaneCommon::CrossPromo {

/// The features section of the configuration.
struct RemoteConfigFeatures {
    CrossPromoFeature CrossPromo;
};

}  // namespace TorvaneCommon::CrossPromo
