#pragma once
#include <cstdint>
#include <string_view>

namespace Integration::Ads {

/// Where a rewarded video is offered. The revive of the lose screen is the only placement.
enum class AdsPlace : std::int32_t { revive = 0 };

/// The placement's name, as analytics reports it ("revive").
std::string_view ToName(AdsPlace value);

}  // namespace Integration::Ads
