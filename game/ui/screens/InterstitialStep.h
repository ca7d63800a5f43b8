#pragma once
#include <functional>

namespace Integration::Ads {
class WatchAdsController;
}

namespace Bowling {

/// Runs `then` behind an interstitial when `ads` may show one now (whatever the ad's outcome),
/// else at once: how the overlays leave a finished level.
void RunAfterInterstitial(Integration::Ads::WatchAdsController* ads, std::function<void()> then);

}  // namespace Bowling
