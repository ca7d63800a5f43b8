#pragma once
#include <memory>
#include <string>

#include "library/geolocation/GeoDataHandler.h"
#include "library/geolocation/IGeoData.h"

namespace Engine {
class Runtime;
class WebClient;
}  // namespace Engine

namespace TorvaneCommon::Geolocation {

/// The shared IP-geolocation client: asks the service once per run, on first request, for the
/// device's country and keeps the answer (analytics parameters and cross-promotion read it).
class GeolocationManager : public IGeoData {
  public:
    /// `endpoint` is the service's address (a setting; path "/json/"). `webClient` and
    /// `runtime` (for its log) outlive the manager.
    GeolocationManager(Engine::WebClient& webClient, Engine::Runtime& runtime, std::string endpoint);

    /// The one lookup, started by the first call.
    GeoDataHandler& GetIpGeoData();
    /// "n/a" until a country name has been received.
    std::string Country() const override;
    /// Empty before the lookup started; "n/a" while it runs and after a failure; the received
    /// code otherwise (empty when the answer had none).
    std::string CountryCode() const override;

  private:
    Engine::WebClient& webClient_;
    Engine::Runtime& runtime_;
    std::string endpoint_;
    std::unique_ptr<GeoDataHandler> _geoData;
};

}  // namespace TorvaneCommon::Geolocation
