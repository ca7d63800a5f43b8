#pragma once
#include <cstdint>

namespace TorvaneCommon::RateUs {

/// The host's number that decides whether the prompt may appear (the player's level, say).
class IRateConditionalProvider {
  public:
    virtual ~IRateConditionalProvider() = default;
    virtual std::int32_t GetConditionalValue() const = 0;
};

}  // namespace TorvaneCommon::RateUs
