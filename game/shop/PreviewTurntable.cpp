#include "game/shop/PreviewTurntable.h"

#include "engine/core/Runtime.h"

namespace Bowling {

void PreviewTurntable::Update() {
    Engine::Vector3 angles = GetTransform().GetLocalEulerAngles();
    // Real frame time: the turntable keeps turning in a paused game's shop.
    angles.y += degreesPerSecond * GetRuntime().GetTime().UnscaledDeltaTime();
    GetTransform().SetLocalEulerAngles(angles);
}

}  // namespace Bowling
