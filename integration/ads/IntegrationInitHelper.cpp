/*
 * Passes the flag on unchanged, true for paused, and keeps no state.
 */
#include "integration/ads/IntegrationInitHelper.h"

#include "sdk/ads/IronSource.h"

namespace Integration::Ads {

void IntegrationInitHelper::OnApplicationPause(bool paused) {
    Sdk::IronSource::Agent().onApplicationPause(paused);
}

}  // namespace Integration::Ads
