#include "integration/core/MonoEventsBroadcaster.h"

#include "engine/core/Runtime.h"

namespace Core {

MonoEventsBroadcaster::MonoEventsBroadcaster() {
    // Each event holds one empty listener from the start, so raising one never finds it empty.
    ApplicationFocus.Add([](bool) {});
    ApplicationPause.Add([](bool) {});
}

void MonoEventsBroadcaster::Awake() {
    GetRuntime().DontDestroyOnLoad(GetGameObject());
}

void MonoEventsBroadcaster::OnApplicationFocus(bool hasFocus) {
    ApplicationFocus.Invoke(hasFocus);
}

void MonoEventsBroadcaster::OnApplicationPause(bool pauseStatus) {
    ApplicationPause.Invoke(pauseStatus);
}

}  // namespace Core
