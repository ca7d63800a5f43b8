#pragma once
#include <cstdint>
#include <utility>

#include "engine/resources/FieldCodec.h"

namespace Integration::Ads {

/// Which ad unit serves the rewarded placements: none, the rewarded-video unit, or the
/// interstitial unit.
enum class RewardedType : std::int32_t { None = 0, Rewarded = 1, Interstitial = 2 };

}  // namespace Integration::Ads

template <>
struct Engine::EnumNames<Integration::Ads::RewardedType> {
    static constexpr std::pair<Integration::Ads::RewardedType, const char*> Names[] = {
        {Integration::Ads::RewardedType::None, "None"},
        {Integration::Ads::RewardedType::Rewarded, "Rewarded"},
        {Integration::Ads::RewardedType::Interstitial, "Interstitial"}};
};
