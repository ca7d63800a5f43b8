#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace Bowling {

/// The game's own progress record: level reached, coins, haptics switch, attempt and session
/// counters, plus values that live only while the game runs. Stored by PlayerProgressContainer
/// as compact JSON under the preference key "Progress".
class PlayerProgress {
  public:
    /// A new record: counters 0, country "Undefined", pause stamp = the current minute.
    PlayerProgress();
    PlayerProgress(const PlayerProgress&) = delete;
    PlayerProgress& operator=(const PlayerProgress&) = delete;
    /// Highest level index: the level numbers shown (index + 2 at most) must still fit.
    static constexpr int MaxLevel = std::numeric_limits<int>::max() - 2;
    /// Longest country name kept, in bytes.
    static constexpr std::size_t MaxCountryBytes = 128;

    /// A record read from its stored JSON. Whatever cannot be read (the whole text when it is
    /// not a JSON object; a member of the wrong kind or out of range) keeps the new record's
    /// value and is described in `problems`, which stays empty for a sound text. A negative
    /// level index reads as 0.
    static std::unique_ptr<PlayerProgress> FromJson(const std::string& json,
                                                    std::string& problems);
    /// The stored form: the saved members only, in declaration order, without whitespace.
    std::string ToJson() const;

    /// Raised by the operations that change a saved value; the container saves on it.
    Engine::Event<> OnLevelChanged;

    int Currentlevel() const { return _currentlevel; }
    int CurrentLevelForView() const { return _currentlevel + 1; }
    int NextLevelForView() const { return _currentlevel + 2; }
    int CurrentStepNumber() const { return _currentStepNumber; }
    int CurrentStepNumberView() const {
        return _currentStepNumber == -1 ? -1 : SaturatingAdd(_currentStepNumber, 1);
    }
    int AbsoluteLevel() const { return SaturatingAdd(_absoluteLevelAddon, _storedAbsoluteLevel); }
    bool VibroDisabled() const { return _vibroDisabled != 0; }
    void SetVibroDisabled(bool disabled);
    int Coins() const { return _coinsCount; }
    int SessionId() const { return _sessionId; }
    int TotalAttemptsCount() const { return _totalAttemptsCount; }
    int SessionAttemptsCount() const { return _sessionAttemptsCount; }
    std::int64_t LastPausedTimeInMinutes() const { return _lastPausedTimeInMinutes; }
    const std::string& LastLastCountry() const { return _lastCountry; }
    const std::string& LevelStepName() const { return _levelStepName; }

    /// Level index + 1 (announces).
    void SetNextLevel();
    /// Stage index back to 0.
    void ResetCurrentStep();
    /// Stage index + 1.
    void IncrementCurrentStep();
    /// Total and session attempts + 1 (announces).
    void IncreaseAttemptsCount();
    /// Session attempts back to 0 (announces).
    void ClearSessionAttemptsCount();
    /// Session number + 1 (announces).
    void IncreaseSessionId();
    /// Stores the lower-cased country name (announces).
    void SetCountry(const std::string& country);
    /// Stores the current whole minutes since 1970-01-01 UTC (announces).
    void MarkAsPaused();
    /// Sets the coin balance (announces).
    void SetCoins(int coins);
    /// Stages cleared in the current attempt + 1.
    void IncrementAbsoluteLevelAddon();
    /// Moves the current attempt's cleared stages into the stored total.
    void StoreAbsoluteLevel();
    /// Forgets the current attempt's cleared stages.
    void ClearAbsoluteLevelAddon();
    /// Remembers the current stage's object name.
    void SetLevelStepName(const std::string& name) { _levelStepName = name; }

    /// Whole minutes since 1970-01-01 UTC, now.
    static std::int64_t CurrentUtcMinutes();

    /// a + b, stopping at the 32-bit limits instead of wrapping round.
    static int SaturatingAdd(int a, int b);

  private:
    void Announce() { OnLevelChanged.Invoke(); }

    int _sessionId = 0;
    int _totalAttemptsCount = 0;
    int _sessionAttemptsCount = 0;
    std::string _lastCountry = "Undefined";
    int _currentlevel = 0;
    int _currentStepNumber = 0;
    int _coinsCount = 0;
    int _vibroDisabled = 0;
    std::int64_t _lastPausedTimeInMinutes = 0;
    int _absoluteLevelAddon = 0;
    int _storedAbsoluteLevel = 0;
    std::string _levelStepName;
};

}  // namespace Bowling
