#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "library/geolocation/IGeoData.h"

namespace TorvaneCommon::Geolocation {

/// The answer of the geolocation service: the members "country" and "countryCode" of its JSON
/// object (each absent when the answer lacks it or holds null).
class GeoDataInternal : public IGeoData {
  public:
    /// Longest answer read; the service answers well under a kilobyte.
    static constexpr std::size_t MaxBodyBytes = 64u * 1024u;
    /// Longest text member kept.
    static constexpr std::size_t MaxTextBytes = 128;

    std::optional<std::string> country;
    std::optional<std::string> countryCode;

    /// Reads an answer body; other members are ignored. Throws std::runtime_error with the
    /// reason when the body is too large, nested too deeply or not a JSON object, or a member
    /// is not a text of at most MaxTextBytes.
    static GeoDataInternal Parse(std::string_view body);

    /// The name, or empty when absent.
    std::string Country() const override { return country.value_or(std::string()); }
    /// The code, or empty when absent.
    std::string CountryCode() const override { return countryCode.value_or(std::string()); }
};

}  // namespace TorvaneCommon::Geolocation
