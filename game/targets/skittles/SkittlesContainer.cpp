/*
 * Gathers the pins below its object and turns their separate verdicts into one count. Awake lists
 * the pins and subscribes to each, CheckFallenSkittles starts their watches after the delay, and
 * every OnStopped advances a shared counter. When that counter equals the length of the list,
 * OnGoal receives the number of fallen pins.
 */
#include "game/targets/skittles/SkittlesContainer.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/targets/skittles/Skittle.h"

namespace Bowling {

void SkittlesContainer::Awake() {
    for (Skittle* skittle : GetComponentsInChildren<Skittle>(true)) {
        skittles.emplace_back(skittle);
        subscriptions_.push_back(skittle->OnStopped.Subscribe([this] { Skittle_OnStopped(); }));
    }
}

void SkittlesContainer::OnDestroy() {
    subscriptions_.clear();
    // The delayed call captures this object, so it is killed by the id it was given.
    GetRuntime().GetModule<Engine::TweenManager>().Kill(this);
}

void SkittlesContainer::CheckFallenSkittles() {
    if (isHit) return;
    isHit = true;
    GetRuntime()
        .GetModule<Engine::TweenManager>()
        .DelayedCall(CheckDelay,
                     [this] {
                         // Every pin not yet judged fallen starts its watch in the same frame.
                         for (auto& skittle : skittles) {
                             if (Skittle* live = skittle.Get()) live->CheckFall();
                         }
                     })
        ->SetId(this)
        .SetTarget(*this);
}

void SkittlesContainer::Skittle_OnStopped() {
    ++currentStoppedSkittles;
    if (currentStoppedSkittles != static_cast<int>(skittles.size())) return;
    int fallen = 0;
    for (auto& skittle : skittles) {
        if (Skittle* live = skittle.Get(); live && live->IsFall()) ++fallen;
    }
    OnGoal.Invoke(fallen);
}

}  // namespace Bowling
