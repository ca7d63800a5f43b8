#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "game/throwing/Aim.h"
#include "game/throwing/BezieCurve.h"
#include "game/throwing/CurveMover.h"
#include "game/throwing/PlayerAnimation.h"
#include "game/throwing/ProjectilePhysics.h"

namespace TorvaneCommon::UserProfile {
class BaseUserProfileModel;
}

namespace Bowling {

/// Joins the aiming control, the thrower, the preview and the ball: redraws the preview while
/// the player drags, throws on release and reports when the ball has stopped.
class ShootSystem : public Engine::Component {
  public:
    /// Raised at release, before the ball leaves the hand.
    static inline Engine::Event<> OnShot;
    /// Raised when the thrown ball has stopped.
    static inline Engine::Event<> OnShotEnd;

    Engine::Handle<CurveMover> curveMover;
    Engine::Handle<Aim> aim;

    static void DescribeFields(auto& fields) {
        fields.Field("curveMover", &ShootSystem::curveMover);
        fields.Field("aim", &ShootSystem::aim);
    }

    /// Injection: the player's profile, when the game has one, whose equipped item the ball
    /// wears.
    void Construct(TorvaneCommon::UserProfile::BaseUserProfileModel* profile) { profile_ = profile; }
    /// Listens to the aiming control and the ball.
    void Awake() override;
    /// Takes the level's thrower and ball, dresses the ball in the equipped skin and puts it
    /// into the thrower's hand.
    void Init(PlayerAnimation& player, ProjectilePhysics& ball);
    /// Places the leader and the preview at a stage's ball start, the ball back in the hand.
    void SetStartPosition(const Engine::Vector3& startPosition);

    /// The curve of the throw in progress.
    const BezieCurve& GetCurrentCurve() const { return currentCurve; }
    PlayerAnimation* GetPlayerAnimation() const { return playerAnimation.Get(); }
    ProjectilePhysics* GetProjectilePhysics() const { return projectilePhysics.Get(); }

  private:
    void OnDrag(bool isAvailable, const BezieCurve& curve);
    void OnRelease(bool isAvailable, const BezieCurve& curve);
    void OnBallThrow();
    void ReturnBallToHand();

    Engine::Handle<PlayerAnimation> playerAnimation;
    Engine::Handle<ProjectilePhysics> projectilePhysics;
    BezieCurve currentCurve;
    Engine::Subscription ballStopped;
    Engine::Subscription dragged;
    Engine::Subscription released;
    Engine::Subscription ballThrown;
    Engine::Handle<PlayerAnimation> listenedThrower;
    TorvaneCommon::UserProfile::BaseUserProfileModel* profile_ = nullptr;
};

}  // namespace Bowling
