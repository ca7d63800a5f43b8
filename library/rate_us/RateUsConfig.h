#pragma once
#include <cstdint>
#include <string>

#include "engine/resources/Asset.h"

namespace TorvaneCommon::RateUs {

/// Designer settings of the prompt: the threshold the host's value must reach, and the store
/// address opened after a good rating.
class RateUsConfig : public Engine::Asset {
  public:
    std::int32_t Value = 0;
    std::string RateUrl;

    static void DescribeFields(auto& fields) {
        fields.Field("Value", &RateUsConfig::Value);
        fields.Field("RateUrl", &RateUsConfig::RateUrl);
    }
};

}  // namespace TorvaneCommon::RateUs
