#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

#include "library/save/Saveable.h"

namespace Core::Data {

/// The service road's session record, saved as "AnalyticsData.sav": when the game was
/// installed, which session is running, when it began and when the game last lost focus. A new
/// session begins when the game gains focus more than five minutes after the current session
/// began (measured from its start, not from the focus loss).
class AnalyticsData : public TorvaneCommon::SaveSystem::Saveable<AnalyticsData> {
  public:
    using Clock = std::chrono::system_clock;

    static constexpr TorvaneCommon::SaveSystem::SaveTypeName SaveType{"Core.Data.AnalyticsData",
                                                                      "GameCode"};
    /// Seconds after a session's start beyond which a focus gain starts a new one.
    static constexpr std::int32_t INTERVAL_BETWEEN_SESSIONS = 300;

    /// First run: the install time and the session start are both now.
    void InitDefaultData() override { InitDefaultData(Clock::now()); }
    void InitDefaultData(Clock::time_point now);

    /// Starts a new session when the current one began more than 300 seconds before `now`:
    /// `trackSessionEnd` first (unless no session was counted yet), then the session number
    /// goes up and restarts the clock, then `trackSessionStart`. Otherwise does nothing.
    void SessionStart(const std::function<void()>& trackSessionStart,
                      const std::function<void()>& trackSessionEnd, Clock::time_point now = Clock::now());
    /// Notes `now` as the moment the game lost focus, in seconds and in milliseconds.
    void EndSession(Clock::time_point now = Clock::now());
    /// Whole seconds since the current session began.
    std::int32_t SecsInGame(Clock::time_point now = Clock::now()) const;
    /// True when the current session began more than 300 seconds before `now`.
    bool IsNewSession(Clock::time_point now = Clock::now()) const;
    /// Counts a new session beginning at `now`.
    void RecalculateSessionData(Clock::time_point now = Clock::now());

    /// Milliseconds since 1970 UTC at the first run.
    std::int64_t InstallTime() const { return _installTime; }
    /// Number of the current session; 0 before the first counted one.
    std::int32_t SessionId() const { return _sessionId; }
    /// Seconds since 1970 UTC when the game last lost focus.
    std::int32_t EndSessionTime() const { return _endSessionTime; }
    /// The same moment in milliseconds.
    std::int64_t EndSessionTimeMillis() const { return _endSessionTimeMillis; }
    /// Seconds since 1970 UTC when the current session began.
    std::int32_t StartSessionTime() const { return _startSessionTime; }

    /// Saved members in file order, under their file names.
    static void DescribeSaveMembers(auto& members) {
        members.Member("installTime", &AnalyticsData::_installTime);
        members.Member("startSessionTime", &AnalyticsData::_startSessionTime);
        members.Member("sessionId", &AnalyticsData::_sessionId);
        members.Member("endSessionTime", &AnalyticsData::_endSessionTime);
        members.Member("endSessionTimeMillis", &AnalyticsData::_endSessionTimeMillis);
    }

  private:
    std::int64_t _installTime = 0;
    std::int32_t _startSessionTime = 0;
    std::int32_t _sessionId = 0;
    std::int32_t _endSessionTime = 0;
    std::int64_t _endSessionTimeMillis = 0;
};

}  // namespace Core::Data
