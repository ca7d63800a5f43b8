#include "game/level/PlayerProgressContainer.h"

#include "engine/platform/PreferenceStore.h"

namespace Bowling {

PlayerProgress& PlayerProgressContainer::Progress() {
    if (!_progress) {
        // Nothing is written here: a new install's record is first stored by its first change.
        const PlayerProgress fresh;
        const std::string stored = store_.GetString(Key, fresh.ToJson());
        _progress = PlayerProgress::FromJson(stored);
        saveOnChange_ = _progress->OnLevelChanged.Subscribe([this] { Save(); });
    }
    return *_progress;
}

void PlayerProgressContainer::Save() {
    store_.SetString(Key, Progress().ToJson());
    store_.Save();
}

}  // namespace Bowling
