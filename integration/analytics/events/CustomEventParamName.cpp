/*
 * Maps parameter keys and enumeration values to the text used for them in events. Each function is
 * a plain switch over string literals, so the returned views stay valid for the whole run and
 * nothing is allocated.
 */
#include "integration/analytics/events/CustomEventParamName.h"

namespace Integration::Analytics {

// A new enumerator needs its own case here; without one its parameter would get the key "unknown",
// and two such parameters would share it.
std::string_view ToKey(CustomEventParamName name) {
    switch (name) {
        case CustomEventParamName::completion_time_sec:
            return "completion_time_sec";
        case CustomEventParamName::time_after_last_session:
            return "time_after_last_session";
        case CustomEventParamName::session_attempts_count:
            return "session_attempts_count";
        case CustomEventParamName::level_attempts_count:
            return "level_attempts_count";
        case CustomEventParamName::attempts_count:
            return "attempts_count";
        case CustomEventParamName::action:
            return "action";
        case CustomEventParamName::type:
            return "type";
        case CustomEventParamName::placement:
            return "placement";
        case CustomEventParamName::vibro_mode:
            return "vibro_mode";
        case CustomEventParamName::level_step:
            return "level_step";
        case CustomEventParamName::error:
            return "error";
    }
    return "unknown";
}

std::string_view ToName(AdsType value) {
    switch (value) {
        case AdsType::interstitial:
            return "interstitial";
        case AdsType::rewarded_video:
            return "rewarded_video";
    }
    // Reached only by a number outside the enumeration, such as 2 cast to AdsType.
    return "unknown";
}

// The text is independent of the numeric value, so renumbering the enumerators leaves it
// unchanged, while editing a literal changes it.
std::string_view ToName(FailAction value) {
    switch (value) {
        case FailAction::restart:
            return "restart";
        case FailAction::watch_rewarded_ads:
            return "watch_rewarded_ads";
    }
    return "unknown";
}

std::string_view ToName(ButtonType value) {
    switch (value) {
        case ButtonType::settings:
            return "settings";
        case ButtonType::vibro:
            return "vibro";
        case ButtonType::music:
            return "music";
    }
    // With the three values 0 to 2 handled above, a cast 3 ends here.
    return "unknown";
}

}  // namespace Integration::Analytics
