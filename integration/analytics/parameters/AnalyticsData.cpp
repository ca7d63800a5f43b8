/*
 * Decides when a play session ends and the next begins. Session age is measured from
 * _startSessionTime, which a new session resets; the focus-loss times noted by EndSession play no
 * part in that decision.
 */
#include "integration/analytics/parameters/AnalyticsData.h"

#include <algorithm>
#include <limits>

#include "library/common/DateTimeExtensions.h"

namespace Core::Data {

namespace {

std::int32_t Seconds(AnalyticsData::Clock::time_point now) {
    return TorvaneCommon::Common::DateTimeExtensions::ToUnixTime(now);
}

std::int64_t Milliseconds(AnalyticsData::Clock::time_point now) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

}  // namespace

// The session number stays 0 here, and with the start set to now, SessionStart counts the first
// session only after more than 300 seconds.
void AnalyticsData::InitDefaultData(Clock::time_point now) {
    _installTime = Milliseconds(now);
    _startSessionTime = Seconds(now);
}

void AnalyticsData::SessionStart(const std::function<void()>& trackSessionStart,
                                 const std::function<void()>& trackSessionEnd,
                                 Clock::time_point now) {
    if (!IsNewSession(now)) return;
    // Called before the recalculation, so the callback still sees the old session's number and
    // start time.
    if (_sessionId > 0 && trackSessionEnd) trackSessionEnd();
    RecalculateSessionData(now);
    if (trackSessionStart) trackSessionStart();
}

void AnalyticsData::EndSession(Clock::time_point now) {
    _endSessionTime = Seconds(now);
    _endSessionTimeMillis = Milliseconds(now);
}

std::int32_t AnalyticsData::SecsInGame(Clock::time_point now) const {
    const std::int64_t seconds = static_cast<std::int64_t>(Seconds(now)) - _startSessionTime;
    // The difference of two 32-bit values may not fit in 32 bits, so it is clamped. It is negative
    // if the clock was set back.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The limit is exclusive: with a start of 1000, a time of 1300 is still the same session and 1301
// is a new one.
bool AnalyticsData::IsNewSession(Clock::time_point now) const {
    // In 64 bits: a record from a far-off clock must not wrap into a "recent" session.
    return static_cast<std::int64_t>(Seconds(now)) - _startSessionTime > INTERVAL_BETWEEN_SESSIONS;
}

void AnalyticsData::RecalculateSessionData(Clock::time_point now) {
    // Holds at the maximum, since incrementing past it would be signed overflow.
    if (_sessionId < std::numeric_limits<std::int32_t>::max()) ++_sessionId;
    _startSessionTime = Seconds(now);
}

}  // namespace Core::Data
