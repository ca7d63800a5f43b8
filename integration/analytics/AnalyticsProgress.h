#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace Integration::Analytics {

/// The player's progress record as the game's analytics read and keep it: the level reached,
/// the coins, the session and attempt counters, the country and the last pause. The game's
/// progress container implements it, so analytics never includes the game.
class AnalyticsProgress {
  public:
    /// The longest country name the record keeps, in bytes.
    static constexpr std::size_t MaxCountryBytes = 128;

    virtual ~AnalyticsProgress() = default;

    /// The level index, from 0.
    virtual int Currentlevel() const = 0;
    /// The stage within the level as the player sees it, from 1.
    virtual int CurrentStepNumberView() const = 0;
    /// Levels played in all, beyond the catalogue too.
    virtual int AbsoluteLevel() const = 0;
    /// Coins held.
    virtual int Coins() const = 0;
    /// The analytics session counter.
    virtual int SessionId() const = 0;
    /// Level attempts in all sessions.
    virtual int TotalAttemptsCount() const = 0;
    /// Level attempts in this session.
    virtual int SessionAttemptsCount() const = 0;
    /// When the game last went to the background, in minutes since 1970.
    virtual std::int64_t LastPausedTimeInMinutes() const = 0;
    /// The country last looked up (lower case), or empty.
    virtual const std::string& LastLastCountry() const = 0;

    /// Counts one more level attempt.
    virtual void IncreaseAttemptsCount() = 0;
    /// Starts the session's attempt count again.
    virtual void ClearSessionAttemptsCount() = 0;
    /// Counts one more session.
    virtual void IncreaseSessionId() = 0;
    /// Keeps the country looked up.
    virtual void SetCountry(const std::string& country) = 0;
    /// Notes that the game goes to the background now.
    virtual void MarkAsPaused() = 0;
};

}  // namespace Integration::Analytics
