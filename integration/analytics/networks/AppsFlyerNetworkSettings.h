#pragma once
#include <string>

#include "engine/resources/Asset.h"

namespace Integration::Analytics {

/// The attribution SDK's configuration for the analytics network: the developer key
/// (22 letters and digits) and the iOS store application id (10 digits). The Android
/// application id is the application's own identifier.
class AppsFlyerNetworkSettings : public Engine::Asset {
  public:
    /// Resource path of the settings.
    static constexpr const char* ResourcePath = "Settings/AppsFlyer";

    std::string devKey;
    std::string iosAppId;

    static void DescribeFields(auto& fields) {
        fields.Field("devKey", &AppsFlyerNetworkSettings::devKey);
        fields.Field("iosAppId", &AppsFlyerNetworkSettings::iosAppId);
    }
};

}  // namespace Integration::Analytics
