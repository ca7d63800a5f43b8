#include "game/level/PlayerProgress.h"

#include <chrono>

namespace Bowling {

PlayerProgress::PlayerProgress() : _lastPausedTimeInMinutes(CurrentUtcMinutes()) {}

std::int64_t PlayerProgress::CurrentUtcMinutes() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::minutes>(sinceEpoch).count();
}

std::unique_ptr<PlayerProgress> PlayerProgress::FromJson(const std::string& json) {
    const Engine::Json stored = Engine::Json::parse(json);
    if (!stored.is_object())
        throw Engine::Json::type_error::create(302, "progress is not an object", &stored);
    auto record = std::make_unique<PlayerProgress>();
    PlayerProgress& progress = *record;
    auto read = [&stored](const char* key, auto& member) {
        if (auto it = stored.find(key); it != stored.end()) it->get_to(member);
    };
    read("_sessionId", progress._sessionId);
    read("_totalAttemptsCount", progress._totalAttemptsCount);
    read("_sessionAttemptsCount", progress._sessionAttemptsCount);
    read("_lastCountry", progress._lastCountry);
    read("_currentlevel", progress._currentlevel);
    read("_coinsCount", progress._coinsCount);
    read("_vibroDisabled", progress._vibroDisabled);
    read("_lastPausedTimeInMinutes", progress._lastPausedTimeInMinutes);
    read("_storedAbsoluteLevel", progress._storedAbsoluteLevel);
    return record;
}

std::string PlayerProgress::ToJson() const {
    Engine::Json stored = Engine::Json::object();
    stored["_sessionId"] = _sessionId;
    stored["_totalAttemptsCount"] = _totalAttemptsCount;
    stored["_sessionAttemptsCount"] = _sessionAttemptsCount;
    stored["_lastCountry"] = _lastCountry;
    stored["_currentlevel"] = _currentlevel;
    stored["_coinsCount"] = _coinsCount;
    stored["_vibroDisabled"] = _vibroDisabled;
    stored["_lastPausedTimeInMinutes"] = _lastPausedTimeInMinutes;
    stored["_storedAbsoluteLevel"] = _storedAbsoluteLevel;
    return stored.dump();
}

void PlayerProgress::SetVibroDisabled(bool disabled) {
    _vibroDisabled = disabled ? 1 : 0;
    Announce();
}

void PlayerProgress::SetNextLevel() {
    ++_currentlevel;
    Announce();
}

void PlayerProgress::ResetCurrentStep() {
    _currentStepNumber = 0;
}
void PlayerProgress::IncrementCurrentStep() {
    ++_currentStepNumber;
}

void PlayerProgress::IncreaseAttemptsCount() {
    ++_totalAttemptsCount;
    ++_sessionAttemptsCount;
    Announce();
}

void PlayerProgress::ClearSessionAttemptsCount() {
    _sessionAttemptsCount = 0;
    Announce();
}

void PlayerProgress::IncreaseSessionId() {
    ++_sessionId;
    Announce();
}

void PlayerProgress::SetCountry(const std::string& country) {
    _lastCountry = country;
    Announce();
}

void PlayerProgress::MarkAsPaused() {
    _lastPausedTimeInMinutes = CurrentUtcMinutes();
    Announce();
}

void PlayerProgress::SetCoins(int coins) {
    _coinsCount = coins;
    Announce();
}

void PlayerProgress::IncrementAbsoluteLevelAddon() {
    ++_absoluteLevelAddon;
}
void PlayerProgress::StoreAbsoluteLevel() {
    _storedAbsoluteLevel += _absoluteLevelAddon;
}
void PlayerProgress::ClearAbsoluteLevelAddon() {
    _absoluteLevelAddon = 0;
}

}  // namespace Bowling
