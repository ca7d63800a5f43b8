/*
 * Maps the placement to its text, with "unknown" for other values.
 */
#include "integration/ads/AdsPlace.h"

namespace Integration::Ads {

std::string_view ToName(AdsPlace value) {
    return value == AdsPlace::revive ? "revive" : "unknown";
}

}  // namespace Integration::Ads
