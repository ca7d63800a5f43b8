#include "game/level/PlayerProgressContainer.h"

#include "engine/platform/PreferenceStore.h"

namespace Bowling {

PlayerProgress& PlayerProgressContainer::Progress() {
    if (!_progress) {
        _progress = Load();
        saveOnChange_ = _progress->OnLevelChanged.Subscribe([this] { Save(); });
    }
    return *_progress;
}

// Nothing is written here: a new install's record is first stored by its first change. A
// damaged record never stops the game: its text is kept aside before the first change replaces
// it, and whatever could be read of it is kept.
std::unique_ptr<PlayerProgress> PlayerProgressContainer::Load() {
    if (!store_.HasKey(Key)) return std::make_unique<PlayerProgress>();
    if (!store_.HoldsString(Key)) {
        store_.KeepAside(Key, "the progress record is not stored as a text");
        return std::make_unique<PlayerProgress>();
    }
    std::string problems;
    auto record = PlayerProgress::FromJson(store_.GetString(Key), problems);
    if (!problems.empty()) {
        store_.KeepAside(Key, "the progress record is damaged: " + problems +
                                  "; what could be read is kept");
    }
    return record;
}

void PlayerProgressContainer::Save() {
    store_.SetString(Key, Progress().ToJson());
    store_.Save();
}

}  // namespace Bowling
