#pragma once
#include <string>

namespace TorvaneCommon::Geolocation {

/// Where the device is, by its IP address.
class IGeoData {
  public:
    virtual ~IGeoData() = default;
    /// The country's name.
    virtual std::string Country() const = 0;
    /// The country's code as the service wrote it ("DE").
    virtual std::string CountryCode() const = 0;
};

}  // namespace TorvaneCommon::Geolocation
