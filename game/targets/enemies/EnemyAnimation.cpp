/*
 * Drives a figure's animator through a handle, and does nothing while that handle is empty.
 */
#include "game/targets/enemies/EnemyAnimation.h"

namespace Bowling {

void EnemyAnimation::DisableAnimation() {
    if (Engine::Animator* target = animator.Get()) target->SetEnabled(false);
}

void EnemyAnimation::EnableAnimation() {
    Engine::Animator* target = animator.Get();
    if (!target) return;
    target->SetEnabled(true);
    FireTrigger(*target);
}

void EnemyAnimation::Play() {
    Engine::Animator* target = animator.Get();
    // Without a controller the trigger is not set either; EnableAnimation sets it whether or not
    // `controller` is filled.
    if (!controller || !target) return;
    target->SetController(controller);
    FireTrigger(*target);
}

void EnemyAnimation::FireTrigger(Engine::Animator& target) const {
    // A figure without a chosen trigger keeps its controller's default state.
    if (!triggerName.empty()) target.SetTrigger(triggerName);
}

}  // namespace Bowling
