#pragma once
#include <string>

#include "engine/resources/Asset.h"

namespace TorvaneCommon::CrossPromo {

/// Where the configuration comes from and which app is running (it is never promoted to
/// itself).
class CrossPromoSettings : public Engine::Asset {
  public:
    /// The configuration server's address, path "/applications/28/config".
    std::string configUrl;
    /// The running app's own application identifier.
    std::string ownPackage;

    static void DescribeFields(auto& fields) {
        fields.Field("configUrl", &CrossPromoSettings::configUrl);
        fields.Field("ownPackage", &CrossPromoSettings::ownPackage);
    }
};

}  // namespace TorvaneCommon::CrossPromo
