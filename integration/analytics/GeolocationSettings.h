#pragma once
#include <string>

#include "engine/resources/Asset.h"

namespace Integration::Analytics {

/// Where the country lookup asks: an IP-geolocation service answering GET "/json/" with the
/// members "country" and "countryCode". A setting, so builds and tests can point it elsewhere.
class GeolocationSettings : public Engine::Asset {
  public:
    /// Resource path of the one address every geolocation lookup of the game reads.
    static constexpr const char* ResourcePath = "Settings/Geolocation";

    std::string url;

    static void DescribeFields(auto& fields) { fields.Field("url", &GeolocationSettings::url); }
};

}  // namespace Integration::Analytics
