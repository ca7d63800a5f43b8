/*
 * Fetches the animator in Awake and starts the named state in Start, doing nothing without an
 * animator.
 */
#include "game/ui/tutorial/AnimationOffset.h"

#include "engine/animation/Animator.h"

namespace Bowling {

void AnimationOffset::Awake() { _animator = GetComponent<Engine::Animator>(); }

void AnimationOffset::Start() {
    if (_animator) _animator->Play(AnimationName, 0, NormalizedPosition);
}

}  // namespace Bowling
