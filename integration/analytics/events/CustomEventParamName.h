#pragma once
#include <cstdint>
#include <string_view>

#include "integration/ads/AdsPlace.h"

namespace Integration::Analytics {

/// Parameter keys of the game's events; the member name is the key.
enum class CustomEventParamName : std::int32_t {
    completion_time_sec = 0,
    time_after_last_session = 1,
    session_attempts_count = 2,
    level_attempts_count = 3,
    attempts_count = 4,
    action = 5,
    type = 6,
    placement = 7,
    vibro_mode = 8,
    level_step = 9,
    error = 10,
};

/// The key text of a parameter name ("level_step").
std::string_view ToKey(CustomEventParamName name);

/// Where a rewarded video was offered (the ads module's placements).
using Ads::AdsPlace;
/// Kind of advertisement watched.
enum class AdsType : std::int32_t { interstitial = 0, rewarded_video = 1 };
/// What the player chose after losing.
enum class FailAction : std::int32_t { restart = 0, watch_rewarded_ads = 1 };
/// Settings row buttons.
enum class ButtonType : std::int32_t { settings = 0, vibro = 1, music = 2 };

/// Member names, sent as the values of these enumerations.
using Ads::ToName;
std::string_view ToName(AdsType value);
std::string_view ToName(FailAction value);
std::string_view ToName(ButtonType value);

}  // namespace Integration::Analytics
