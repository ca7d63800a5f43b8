/*
 * Adds a scale tween to the base show, timed by the same fade settings and filed under this
 * component's tween id, so killing that id ends it too.
 */
#include "game/ui/announcers/StrikeAnnouncer.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace Bowling {

void StrikeAnnouncer::Show() {
    BaseAnnouncer::Show();
    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    tweens.Scale(GetTransform(), Engine::Vector3(endScale.x, endScale.y, 0.0f),
                 fadeAnimationInfo.duration)
        ->SetAnimation(fadeAnimationInfo)
        .SetId(Engine::TweenId(this));
}

}  // namespace Bowling
