/*
 * Keeps the player's counters and converts them to and from a flat JSON object. FromJson starts
 * with a default record and overwrites a member only when its stored value passes the checks, so
 * one bad member does not cost the others. Counters go up through SaturatingAdd and stop at the
 * limits of int. Setters such as SetCoins finish with Announce, while the step and the absolute
 * level addon change without it.
 */
#include "game/level/PlayerProgress.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/resources/Json.h"
#include "engine/resources/JsonReader.h"

namespace Bowling {

// A new record counts as paused now, and FromJson keeps this time when the stored one is absent or
// refused.
PlayerProgress::PlayerProgress() : _lastPausedTimeInMinutes(CurrentUtcMinutes()) {}

// The system clock is used because its value still means something after a restart, unlike a count
// from process start. The cast drops the remainder: 119 seconds is 1 minute.
std::int64_t PlayerProgress::CurrentUtcMinutes() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::minutes>(sinceEpoch).count();
}

namespace {

// The stored record is a handful of flat members; anything bigger or deeper is not one.
constexpr Engine::JsonLimits StoredLimits{8, 1024u * 1024u, true};

// Reads one member into `out` when it is there and of the right kind and range; otherwise
// `out` keeps its value and the reason is added to `problems`.
class MemberReader {
  public:
    // Both arguments are held by reference and must outlive the reader.
    MemberReader(const Engine::Json& stored, std::string& problems)
        : stored_(stored), problems_(problems) {}

    template <class Integer>
    void Read(const char* key, Integer& out, Integer lowest = std::numeric_limits<Integer>::min(),
              Integer highest = std::numeric_limits<Integer>::max()) {
        const Engine::Json* value = Find(key);
        // An absent member is not a problem: the default stays and nothing is noted.
        if (!value) return;
        if (value->is_number_integer() && Fits(*value, lowest, highest)) {
            out = value->is_number_unsigned() ? static_cast<Integer>(value->get<std::uint64_t>())
                                              : static_cast<Integer>(value->get<std::int64_t>());
            return;
        }
        // Only the wording of the reason depends on this: 1e30 is whole but does not fit, so it is
        // "out of range", while 1.5 is "not a whole number".
        const bool whole =
            value->is_number_integer() ||
            (value->is_number_float() && std::trunc(value->get<double>()) == value->get<double>()) ||
            (value->is_string() && IsNumberText(value->get_ref<const std::string&>()));
        Note(key, *value, whole ? "out of range" : "not a whole number");
    }

    void Read(const char* key, std::string& out, std::size_t maxBytes) {
        const Engine::Json* value = Find(key);
        if (!value) return;
        if (!value->is_string()) return Note(key, *value, "not a text");
        const auto& text = value->get_ref<const std::string&>();
        if (text.size() > maxBytes) return Note(key, *value, "too long");
        out = text;
    }

  private:
    // A number too large for any type reaches the record as the text of its digits.
    static bool IsNumberText(const std::string& text) {
        // The character test keeps out words such as "inf", which strtod would also read as
        // infinite. "1e999" passes both tests; "12" does not, because it is finite.
        return !text.empty() && text.find_first_not_of("0123456789+-.eE") == std::string::npos &&
               std::isinf(std::strtod(text.c_str(), nullptr));
    }
    const Engine::Json* Find(const char* key) const {
        const auto it = stored_.find(key);
        return it == stored_.end() ? nullptr : &*it;
    }
    template <class Integer>
    static bool Fits(const Engine::Json& value, Integer lowest, Integer highest) {
        // Unsigned values are compared as unsigned, since 18446744073709551615 read as a signed
        // 64-bit number would be -1 and seem to fit. This branch tests only the upper bound, so it
        // relies on lowest not being above zero and highest not being negative.
        if (value.is_number_unsigned()) {
            return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest);
        }
        const auto number = value.get<std::int64_t>();
        return number >= static_cast<std::int64_t>(lowest) &&
               number <= static_cast<std::int64_t>(highest);
    }
    void Note(const char* key, const Engine::Json& value, const char* reason) {
        // Reasons are appended and joined with "; ", so one text can report several members.
        problems_ += fmt::format("{}\"{}\" is {}, {}", problems_.empty() ? "" : "; ", key,
                                 Engine::JsonReader::Describe(value), reason);
    }

    const Engine::Json& stored_;
    std::string& problems_;
};

}  // namespace

// Returns a usable record in each case. Text that does not parse, or is not an object, gives the
// defaults with the reason in `problems`; otherwise `problems` lists the refused members and is
// empty when there were none.
std::unique_ptr<PlayerProgress> PlayerProgress::FromJson(const std::string& json,
                                                         std::string& problems) {
    problems.clear();
    auto record = std::make_unique<PlayerProgress>();
    Engine::Json stored;
    try {
        stored = Engine::JsonReader::Parse(json, StoredLimits);
    } catch (const Engine::JsonReadError& error) {
        problems = error.what();
        return record;
    }
    if (!stored.is_object()) {
        problems = fmt::format("the record is {}, not an object",
                               Engine::JsonReader::Describe(stored));
        return record;
    }
    PlayerProgress& progress = *record;
    MemberReader read(stored, problems);
    read.Read("_sessionId", progress._sessionId);
    read.Read("_totalAttemptsCount", progress._totalAttemptsCount);
    read.Read("_sessionAttemptsCount", progress._sessionAttemptsCount);
    read.Read("_lastCountry", progress._lastCountry, MaxCountryBytes);
    // The lower bound is left open on purpose of the next step: -3 is accepted here without a note
    // and then raised to 0. A level above MaxLevel is refused instead, and the default stays.
    read.Read("_currentlevel", progress._currentlevel, std::numeric_limits<int>::min(), MaxLevel);
    // A level below the first is the first.
    progress._currentlevel = std::max(progress._currentlevel, 0);
    read.Read("_coinsCount", progress._coinsCount);
    read.Read("_vibroDisabled", progress._vibroDisabled);
    read.Read("_lastPausedTimeInMinutes", progress._lastPausedTimeInMinutes);
    read.Read("_storedAbsoluteLevel", progress._storedAbsoluteLevel);
    return record;
}

int PlayerProgress::SaturatingAdd(int a, int b) {
    // The sum is made in 64 bits, where two ints cannot overflow: 2147483647 + 1 becomes
    // 2147483648 and is clamped back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The keys have to match those in FromJson, where a renamed one would simply count as absent. The
// current step and the absolute level addon are not written, so they do not survive a reload.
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
    // Stopping at MaxLevel keeps the saved level within what FromJson accepts; a higher one would
    // be refused on loading and the player would fall back to the default level.
    _currentlevel = std::min(SaturatingAdd(_currentlevel, 1), MaxLevel);
    Announce();
}

void PlayerProgress::ResetCurrentStep() {
    _currentStepNumber = 0;
}
void PlayerProgress::IncrementCurrentStep() {
    _currentStepNumber = SaturatingAdd(_currentStepNumber, 1);
}

void PlayerProgress::IncreaseAttemptsCount() {
    // The two counts rise together, but ClearSessionAttemptsCount resets only the session one.
    _totalAttemptsCount = SaturatingAdd(_totalAttemptsCount, 1);
    _sessionAttemptsCount = SaturatingAdd(_sessionAttemptsCount, 1);
    Announce();
}

void PlayerProgress::ClearSessionAttemptsCount() {
    _sessionAttemptsCount = 0;
    Announce();
}

void PlayerProgress::IncreaseSessionId() {
    _sessionId = SaturatingAdd(_sessionId, 1);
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
    _absoluteLevelAddon = SaturatingAdd(_absoluteLevelAddon, 1);
}
void PlayerProgress::StoreAbsoluteLevel() {
    // A stored total of 12 and an addon of 4 give 16. The addon is left as it is, so the caller
    // has to clear it before the next store.
    _storedAbsoluteLevel = SaturatingAdd(_storedAbsoluteLevel, _absoluteLevelAddon);
}
void PlayerProgress::ClearAbsoluteLevelAddon() {
    _absoluteLevelAddon = 0;
}

}  // namespace Bowling
