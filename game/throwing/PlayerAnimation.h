#pragma once
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"

namespace Bowling {

/// The thrower: plays the throw on demand and tells when the hand lets the ball go.
class PlayerAnimation : public Engine::Component, public Engine::IAnimationEventReceiver {
  public:
    /// The throw animation reached the frame where the hand releases the ball.
    Engine::Event<> OnBallThrow;

    Engine::Handle<Engine::Animator> animator;
    /// Animator trigger that starts the throw; "Shot" when left empty.
    std::string shotTrigger = "Shot";
    Engine::Handle<Engine::Transform> ballRootTransform;
    /// Offset of the thrower from a stage's ball start.
    Engine::Vector3 positionOffset{0.0f};

    static void DescribeFields(auto& fields) {
        fields.Field("animator", &PlayerAnimation::animator);
        fields.Field("shotTrigger", &PlayerAnimation::shotTrigger);
        fields.Field("ballRootTransform", &PlayerAnimation::ballRootTransform);
        fields.Field("positionOffset", &PlayerAnimation::positionOffset);
    }

    /// Stands the thrower at `position` + `positionOffset`, facing along world +z.
    void SetStartPosition(const Engine::Vector3& position);
    /// Starts the throw animation.
    void Shot();
    /// Called by the throw clip at the release frame; raises OnBallThrow.
    void Animation_OnBallThrow();
    /// The holder in the hand where the ball sits before release (the thrower itself when the
    /// designer left it empty).
    Engine::Transform& BallRootTransform() const;
    /// Answers the clip's "Animation_OnBallThrow" event.
    bool OnAnimationEvent(std::string_view function) override;
};

}  // namespace Bowling
