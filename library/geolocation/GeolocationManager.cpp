/*
 * Starts the IP lookup on demand and keeps its one handler for as long as the manager lives. Since
 * the handler is never replaced, a failed lookup is not repeated.
 */
#include "library/geolocation/GeolocationManager.h"

#include "engine/core/Runtime.h"
#include "engine/net/WebClient.h"

namespace TorvaneCommon::Geolocation {

GeolocationManager::GeolocationManager(Engine::WebClient& webClient, Engine::Runtime& runtime,
                                       std::string endpoint)
    : webClient_(webClient), runtime_(runtime), endpoint_(std::move(endpoint)) {}

GeoDataHandler& GeolocationManager::GetIpGeoData() {
    if (!_geoData) _geoData = std::make_unique<GeoDataHandler>(webClient_, runtime_.GetLog(), endpoint_);
    return *_geoData;
}

// Reading the country does not start the lookup; GetIpGeoData must have been called first.
std::string GeolocationManager::Country() const {
    return _geoData ? _geoData->Country() : "n/a";
}

std::string GeolocationManager::CountryCode() const {
    return _geoData ? _geoData->CountryCode() : std::string();
}

}  // namespace TorvaneCommon::Geolocation
