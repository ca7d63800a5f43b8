#pragma once
#include <memory>

#include "engine/events/Event.h"
#include "game/level/PlayerProgress.h"

namespace Engine {
class PreferenceStore;
}

namespace Bowling {

/// Owns the one live progress record: loads it lazily from the preference store (key
/// "Progress") and writes it back, flushed to disk, every time the record announces a change.
class PlayerProgressContainer {
  public:
    /// The preference key of the stored record.
    static constexpr const char* Key = "Progress";

    /// `store` must outlive the container.
    explicit PlayerProgressContainer(Engine::PreferenceStore& store) : store_(store) {}

    /// The live record, loaded on first use. A stored text that is not the record's JSON makes
    /// the load throw (nothing is stored that this game did not write).
    PlayerProgress& Progress();
    /// Writes the record under "Progress" and flushes the store.
    void Save();

  private:
    Engine::PreferenceStore& store_;
    std::unique_ptr<PlayerProgress> _progress;
    Engine::Subscription saveOnChange_;
};

}  // namespace Bowling
