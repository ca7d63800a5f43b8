#pragma once
#include <string>

#include "engine/resources/Asset.h"

namespace TorvaneCommon::CrossPromo {

/// Where the configuration comes from. The running app, never promoted to itself, is the
/// application identifier of the application's settings.
class CrossPromoSettings : public Engine::Asset {
  public:
    /// The configuration server's address, path "/applications/28/config".
    std::string configUrl;

    static void DescribeFields(auto& fields) {
        fields.Field("configUrl", &CrossPromoSettings::configUrl);
    }
};

}  // namespace TorvaneCommon::CrossPromo
