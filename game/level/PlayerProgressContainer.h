#pragma once
#include <memory>

#include "engine/events/Event.h"
#include "game/level/PlayerProgress.h"
#include "integration/analytics/AnalyticsProgress.h"

namespace Engine {
class PreferenceStore;
}

namespace Bowling {

/// Owns the one live progress record: loads it lazily from the preference store (key
/// "Progress") and writes it back, flushed to disk, every time the record announces a change.
/// Analytics reads and keeps its counters through the AnalyticsProgress side.
class PlayerProgressContainer : public Integration::Analytics::AnalyticsProgress {
  public:
    /// The preference key of the stored record.
    static constexpr const char* Key = "Progress";

    /// `store` must outlive the container.
    explicit PlayerProgressContainer(Engine::PreferenceStore& store) : store_(store) {}

    /// The live record, loaded on first use. A stored value that is not the record (not a text,
    /// not its JSON, members of the wrong kind or range) is kept aside in the preference
    /// store's aside file and logged; the record keeps every member that could be read.
    PlayerProgress& Progress();
    /// Writes the record under "Progress" and flushes the store.
    void Save();

    int Currentlevel() const override { return Record().Currentlevel(); }
    int CurrentStepNumberView() const override { return Record().CurrentStepNumberView(); }
    int AbsoluteLevel() const override { return Record().AbsoluteLevel(); }
    int Coins() const override { return Record().Coins(); }
    int SessionId() const override { return Record().SessionId(); }
    int TotalAttemptsCount() const override { return Record().TotalAttemptsCount(); }
    int SessionAttemptsCount() const override { return Record().SessionAttemptsCount(); }
    std::int64_t LastPausedTimeInMinutes() const override {
        return Record().LastPausedTimeInMinutes();
    }
    const std::string& LastLastCountry() const override { return Record().LastLastCountry(); }
    void IncreaseAttemptsCount() override { Progress().IncreaseAttemptsCount(); }
    void ClearSessionAttemptsCount() override { Progress().ClearSessionAttemptsCount(); }
    void IncreaseSessionId() override { Progress().IncreaseSessionId(); }
    void SetCountry(const std::string& country) override { Progress().SetCountry(country); }
    void MarkAsPaused() override { Progress().MarkAsPaused(); }

  private:
    static_assert(PlayerProgress::MaxCountryBytes == MaxCountryBytes);

    // The record loads on first use, even when first asked for by a reader.
    const PlayerProgress& Record() const {
        return const_cast<PlayerProgressContainer*>(this)->Progress();
    }
    std::unique_ptr<PlayerProgress> Load();

    Engine::PreferenceStore& store_;
    std::unique_ptr<PlayerProgress> _progress;
    Engine::Subscription saveOnChange_;
};

}  // namespace Bowling
