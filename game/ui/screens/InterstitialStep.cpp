#include "game/ui/screens/InterstitialStep.h"

#include "integration/ads/WatchAdsController.h"

namespace Bowling {

// Passes `then` to the ad's callback, which ignores the result; without a controller or an
// available ad it runs synchronously.
void RunAfterInterstitial(Integration::Ads::WatchAdsController* ads, std::function<void()> then) {
    if (ads && ads->IsInterstitialAwailable()) {
        ads->ShowInterstitialAwaitable([then = std::move(then)](bool) { then(); });
        return;
    }
    then();
}

}  // namespace Bowling
