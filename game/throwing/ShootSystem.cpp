/*
 * Carries a throw from drag to rest through events. Dragging redraws the preview; release stores
 * the curve and starts the thrower's shot; the thrower's own throw event then launches the leader
 * and the ball behind it. Init must have supplied a thrower and a ball before a release can lead
 * to a flight.
 */
#include "game/throwing/ShootSystem.h"

#include "game/throwing/BallSkin.h"
#include "game/throwing/BezieControll.h"
#include "library/profile/BaseUserProfileModel.h"

namespace Bowling {

void ShootSystem::Awake() {
    // The ball's event is static, so this needs no ball yet and keeps working when Init hands over
    // another one.
    ballStopped = ProjectilePhysics::OnProjectileStopped.Subscribe([] { OnShotEnd.Invoke(); });
    dragged = BezieControll::OnBallDrag.Subscribe(
        [this](bool isAvailable, const BezieCurve& curve) { OnDrag(isAvailable, curve); });
    released = BezieControll::OnShot.Subscribe(
        [this](bool isAvailable, const BezieCurve& curve) { OnRelease(isAvailable, curve); });
}

void ShootSystem::Init(PlayerAnimation& player, ProjectilePhysics& ball) {
    playerAnimation = &player;
    projectilePhysics = &ball;
    // The skin is applied only if the ball has a BallSkin and Construct received a profile;
    // otherwise the ball keeps its look.
    if (auto* skin = ball.GetComponent<BallSkin>(); skin && profile_) skin->Apply(profile_->CurrentItemId());
    ReturnBallToHand();
    // One listener per thrower, however often the same thrower is handed over.
    if (listenedThrower.Get() != &player) {
        ballThrown = player.OnBallThrow.Subscribe([this] { OnBallThrow(); });
        listenedThrower = &player;
    }
}

// The leader and the preview get the same start, so the drawn path and the flown one begin at one
// point.
void ShootSystem::SetStartPosition(const Engine::Vector3& startPosition) {
    if (curveMover) curveMover->SetStartPosition(startPosition);
    if (aim) aim->startPosition = startPosition;
    ReturnBallToHand();
}

void ShootSystem::ReturnBallToHand() {
    if (projectilePhysics && playerAnimation) {
        projectilePhysics->SetParent(playerAnimation->BallRootTransform());
    }
}

void ShootSystem::OnDrag(bool /*isAvailable*/, const BezieCurve& curve) {
    if (aim) aim->UpdateAim(curve);
}

void ShootSystem::OnRelease(bool /*isAvailable*/, const BezieCurve& curve) {
    // Stored before Shot(), because OnBallThrow reads it once the thrower lets go; a later store
    // could launch the previous throw's curve.
    currentCurve = curve;
    if (playerAnimation) playerAnimation->Shot();
    if (aim) aim->DisableAim();
    OnShot.Invoke();
}

void ShootSystem::OnBallThrow() {
    if (!curveMover || !projectilePhysics) return;
    // Without settings the leader is started with speed 0.
    const float speed = projectilePhysics->settings ? projectilePhysics->settings->Speed() : 0.0f;
    // The leader is set going first, then its transform is handed to the ball to chase.
    curveMover->StartMove(currentCurve, speed);
    projectilePhysics->StartMove(curveMover->GetTransform(), 0.0f);
}

}  // namespace Bowling
