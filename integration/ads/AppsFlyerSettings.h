#pragma once
#include <string>

namespace Integration::Ads {

/// The attribution SDK's settings inside the integration settings.
struct AppsFlyerSettings {
    /// The attribution SDK's developer key.
    std::string appsFlyerDevKey;

    static void DescribeFields(auto& fields) {
        fields.Field("appsFlyerDevKey", &AppsFlyerSettings::appsFlyerDevKey);
    }
};

}  // namespace Integration::Ads
