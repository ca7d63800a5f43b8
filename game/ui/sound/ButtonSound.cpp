/*
 * Forwards a pointer click to GameSounds::Play, ignoring the event data.
 */
#include "game/ui/sound/ButtonSound.h"

#include "game/ui/sound/GameSounds.h"

namespace Bowling {

void ButtonSound::OnPointerClick(Engine::PointerEventData&) {
    GameSounds::Play(GetRuntime(), GameSounds::Button);
}

}  // namespace Bowling
