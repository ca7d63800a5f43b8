/*
 * Shows and hides an overlay by switching its game object, and on destruction kills the tweens
 * tagged with `TweenId(this)`, the id derived screens give their own delayed calls.
 */
#include "game/ui/screens/BaseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace Bowling {

void BaseScreen::OnDestroy() { KillOwnTweens(); }

void BaseScreen::Show() { GetGameObject().SetActive(true); }

void BaseScreen::Hide(std::function<void()> onComplete) {
    GetGameObject().SetActive(false);
    if (onComplete) onComplete();
}

void BaseScreen::KillOwnTweens() {
    if (auto* tweens = GetRuntime().FindModule<Engine::TweenManager>()) {
        tweens->Kill(Engine::TweenId(this));
    }
}

}  // namespace Bowling
