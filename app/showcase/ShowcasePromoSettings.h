#pragma once
#include <string>

#include "engine/resources/Asset.h"

namespace Larkspindle::Showcase {

/// The showcase's offline cross-promotion: the sample folder its stand-in publisher server
/// serves, and the country that server's geolocation answers with.
class ShowcasePromoSettings : public Engine::Asset {
  public:
    /// Folder under the assets holding "config.json" and "banners/".
    std::string sampleFolder;
    std::string country;
    std::string countryCode;

    static void DescribeFields(auto& fields) {
        fields.Field("sampleFolder", &ShowcasePromoSettings::sampleFolder);
        fields.Field("country", &ShowcasePromoSettings::country);
        fields.Field("countryCode", &ShowcasePromoSettings::countryCode);
    }
};

}  // namespace Larkspindle::Showcase
