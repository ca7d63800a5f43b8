/*
 * Starts the throw through an animator trigger and passes the clip's release event on as
 * OnBallThrow, so the moment of release is set by the animation and not by a timer here.
 */
#include "game/throwing/PlayerAnimation.h"

namespace Bowling {

void PlayerAnimation::SetStartPosition(const Engine::Vector3& position) {
    GetTransform().SetPositionAndRotation(position + positionOffset, Engine::Math::Identity());
}

void PlayerAnimation::Shot() {
    if (!animator) return;
    animator->SetTrigger(shotTrigger.empty() ? std::string_view("Shot")
                                             : std::string_view(shotTrigger));
}

void PlayerAnimation::Animation_OnBallThrow() {
    OnBallThrow.Invoke();
}

Engine::Transform& PlayerAnimation::BallRootTransform() const {
    return ballRootTransform ? *ballRootTransform : GetTransform();
}

bool PlayerAnimation::OnAnimationEvent(std::string_view function) {
    // Other event names are left unanswered by returning false.
    if (function != "Animation_OnBallThrow") return false;
    Animation_OnBallThrow();
    return true;
}

}  // namespace Bowling
