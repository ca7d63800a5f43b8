/*
 * Defines the shared formats; BANNER and SMART have equal numbers, so only the name tells them
 * apart in comparisons.
 */
#include "sdk/ads/IronSourceBannerSize.h"

namespace Sdk {

const IronSourceBannerSize IronSourceBannerSize::BANNER{"BANNER", 320, 50};
const IronSourceBannerSize IronSourceBannerSize::LARGE{"LARGE", 320, 90};
const IronSourceBannerSize IronSourceBannerSize::RECTANGLE{"RECTANGLE", 300, 250};
const IronSourceBannerSize IronSourceBannerSize::SMART{"SMART", 320, 50};

}  // namespace Sdk
