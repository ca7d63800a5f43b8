#pragma once
#include <optional>
#include <vector>

#include "library/cross_promo/Entry.h"

namespace TorvaneCommon::CrossPromo {

/// The cross-promotion section of the configuration.
struct CrossPromoFeature {
    /// One entry per promoted app; absent when the document has no list.
    std::optional<std::vector<Entry>> Banners;
};

}  // namespace TorvaneCommon::CrossPromo
