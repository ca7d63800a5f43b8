#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/resources/Json.h"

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
    /// A record read from its stored JSON; members missing there keep the new record's values.
    /// Throws nlohmann::json::exception when `json` is not a JSON object of the record.
    static std::unique_ptr<PlayerProgress> FromJson(const std::string& json);
    /// The stored form: the saved members only, in declaration order, without whitespace.
    std::string ToJson() const;

    /// Raised by the operations that change a saved value; the container saves on it.
    Engine::Event<> OnLevelChanged;

    int Currentlevel() const { return _currentlevel; }
    int CurrentLevelForView() const { return _currentlevel + 1; }
    int NextLevelForView() const { return _currentlevel + 2; }
    int CurrentStepNumber() const { return _currentStepNumber; }
    int CurrentStepNumberView() const {
        return _currentStepNumber == -1 ? -1 : _currentStepNumber + 1;
    }
    int AbsoluteLevel() const { return _absoluteLevelAddon + _storedAbsoluteLevel; }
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
