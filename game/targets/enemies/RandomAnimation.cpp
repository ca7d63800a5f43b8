/*
 * One trigger name is drawn per figure and written to each EnemyAnimation below it, so the parts
 * of one figure agree.
 */
#include "game/targets/enemies/RandomAnimation.h"

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "game/targets/enemies/EnemyAnimation.h"

namespace Bowling {

void RandomAnimation::Awake() {
    for (EnemyAnimation* animation : GetComponentsInChildren<EnemyAnimation>()) {
        enemyAnimations.emplace_back(animation);
    }
    if (animationTriggers.empty()) return;
    auto* random = GetRuntime().FindModule<Engine::Random>();
    const int count = static_cast<int>(animationTriggers.size());
    // The index must stay below count because it is used unchecked below; without a Random module
    // the first trigger is taken.
    const int index = random ? random->Range(0, count) : 0;
    for (auto& animation : enemyAnimations) {
        if (EnemyAnimation* live = animation.Get()) {
            live->SetAnimationTrigger(animationTriggers[index]);
        }
    }
}

}  // namespace Bowling
