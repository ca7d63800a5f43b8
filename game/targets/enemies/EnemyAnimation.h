#pragma once
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/targets/enemies/IAnimation.h"

namespace Bowling {

/// A figure's animation: an animator started by a designer trigger ("Idle", "Wave", ...).
class EnemyAnimation : public Engine::Component, public IAnimation {
  public:
    /// Controller handed to the animator by Play; may be empty.
    std::shared_ptr<Engine::AnimatorController> controller;
    /// The figure's animator.
    Engine::Handle<Engine::Animator> animator;
    /// The animator trigger that starts the figure's animation.
    std::string triggerName;

    static void DescribeFields(auto& fields) {
        fields.Field("controller", &EnemyAnimation::controller);
        fields.Field("animator", &EnemyAnimation::animator);
        fields.Field("triggerName", &EnemyAnimation::triggerName);
    }

    /// Switches the animator off.
    void DisableAnimation() override;
    /// Switches the animator on and sets `triggerName`.
    void EnableAnimation() override;
    /// With a controller set: gives it to the animator and sets `triggerName`.
    void Play() override;
    /// Replaces the trigger that starts the animation.
    void SetAnimationTrigger(const std::string& trigger) { triggerName = trigger; }

  private:
    void FireTrigger(Engine::Animator& target) const;
};

}  // namespace Bowling
