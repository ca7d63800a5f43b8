/*
 * Passes a button click on to TapticBroker, without reading the event data.
 */
#include "game/presentation/haptics/ButtonVibro.h"

#include "game/presentation/haptics/TapticBroker.h"

namespace Bowling {

void ButtonVibro::OnPointerClick(Engine::PointerEventData&) {
    TapticBroker::Vibrate(TaptickValue::ImpactLight);
}

}  // namespace Bowling
