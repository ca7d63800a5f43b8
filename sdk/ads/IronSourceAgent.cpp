/*
 * Passes each call straight on to the attached network, which attaches itself in its constructor
 * and detaches in its destructor. Nothing is remembered here: a command issued while no network is
 * attached is dropped rather than replayed later, so the network has to exist before the game
 * calls init. Results of loads and shows come back through the events of IronSourceEvents, not
 * through these calls.
 */
#include "sdk/ads/IronSourceAgent.h"

#include "sdk/ads/TestAdNetwork.h"

namespace Sdk {

void IronSourceAgent::init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    if (network_) network_->init(appKey, adUnits);
}

void IronSourceAgent::validateIntegration() {
    if (network_) network_->validateIntegration();
}

void IronSourceAgent::shouldTrackNetworkState(bool track) {
    if (network_) network_->shouldTrackNetworkState(track);
}

void IronSourceAgent::loadInterstitial() {
    if (network_) network_->loadInterstitial();
}

// The null test comes first, so without a network the answer is false and nothing is dereferenced.
bool IronSourceAgent::isInterstitialReady() const {
    return network_ && network_->isInterstitialReady();
}

void IronSourceAgent::showInterstitial() {
    if (network_) network_->showInterstitial();
}

bool IronSourceAgent::isRewardedVideoAvailable() const {
    return network_ && network_->isRewardedVideoAvailable();
}

void IronSourceAgent::showRewardedVideo() {
    if (network_) network_->showRewardedVideo();
}

void IronSourceAgent::loadBanner(const IronSourceBannerSize& size,
                                 IronSourceBannerPosition position) {
    if (network_) network_->loadBanner(size, position);
}

void IronSourceAgent::displayBanner() {
    if (network_) network_->displayBanner();
}

void IronSourceAgent::hideBanner() {
    if (network_) network_->hideBanner();
}

void IronSourceAgent::destroyBanner() {
    if (network_) network_->destroyBanner();
}

void IronSourceAgent::onApplicationPause(bool paused) {
    if (network_) network_->onApplicationPause(paused);
}

}  // namespace Sdk
