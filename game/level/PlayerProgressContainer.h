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

    /// The live record, loaded on first use. A stored value that is not the record (not a text,
    /// not its JSON, members of the wrong kind or range) is kept aside in the preference
    /// store's aside file and logged; the record keeps every member that could be read.
    PlayerProgress& Progress();
    /// Writes the record under "Progress" and flushes the store.
    void Save();

  private:
    std::unique_ptr<PlayerProgress> Load();

    Engine::PreferenceStore& store_;
    std::unique_ptr<PlayerProgress> _progress;
    Engine::Subscription saveOnChange_;
};

}  // namespace Bowling
