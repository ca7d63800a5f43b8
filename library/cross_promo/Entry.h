#pragma once
#include <string>
#include <vector>

#include "library/cross_promo/Content.h"

namespace TorvaneCommon::CrossPromo {

/// One promoted app of the configuration.
struct Entry {
    /// The promoted app's application identifier.
    std::string PackageName;
    /// Relative chance of being chosen; a negative weight is never chosen.
    float Weight = 0.0f;
    std::string AppStoreUrl;
    std::string PlayStoreUrl;
    std::vector<Content> SegmentedContent;
};

}  // namespace TorvaneCommon::CrossPromo
