#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/curves/AnimationInfo.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/targets/CastInfo.h"
#include "game/targets/IHittable.h"
#include "game/targets/SphereCaster.h"
#include "game/throwing/ProjectileSettings.h"
#include "game/throwing/ProjectileState.h"

namespace Bowling {

/// The ball. It never moves by physics: it chases the curve mover with an easing pull, then
/// rolls straight on under a slow-down profile, sweeping a sphere along every step and telling
/// each target it touches, once, that it was hit.
class ProjectilePhysics : public Engine::Component {
  public:
    /// The ball has come to rest after a throw.
    static inline Engine::Event<> OnProjectileStopped;

    std::shared_ptr<ProjectileSettings> settings;
    Engine::Handle<Engine::Rigidbody> rigidbody;
    Engine::Handle<Engine::SphereCollider> collider;
    /// Seconds the easing pull takes to reach the leader.
    float lerpDuration = 0.7f;

    static void DescribeFields(auto& fields) {
        fields.Field("settings", &ProjectilePhysics::settings);
        fields.Field("rigidbody", &ProjectilePhysics::rigidbody);
        fields.Field("collider", &ProjectilePhysics::collider);
        fields.Field("lerpDuration", &ProjectilePhysics::lerpDuration);
    }

    /// Finds the sweep on its own object and listens for the end of the leader's curve.
    void Awake() override;
    /// One step of flight while moving.
    void Update() override;

    /// Puts the ball into `parent` (the thrower's hand) at local zero, world rotation identity.
    void SetParent(Engine::Transform& parent);
    /// Releases the ball after `chasingTransform`; the second argument carries no meaning.
    void StartMove(Engine::Transform& chasingTransform, float inputValue);

    /// (Position at the frame start minus where the ball moves) per second: against travel.
    Engine::Vector3 Velocity() const { return velocity; }
    /// Flight phase.
    ProjectileState GetState() const { return currentProjectileState; }
    /// Whether the ball is flying.
    bool IsMoving() const { return isMoving; }
    /// Travel direction of the speed phase (unit or zero).
    Engine::Vector3 GetDirection() const { return direction; }
    /// Seconds spent in the speed phase.
    float GetCurrentTimer() const { return currentTimer; }
    /// Current value of the slow-down profile.
    float GetMoveSpeedMultiplier() const { return moveSpeedMultiplier; }
    /// The active slow-down profile.
    const Engine::AnimationInfo& GetCurrentAnimationInfo() const { return currentAnimationInfo; }
    /// Targets already told about a hit that still exist.
    size_t LiveHitCount() const;

  private:
    void OnCurveEnded();
    void MoveByCurveStep(float deltaTime);
    void MoveBySpeedStep(float deltaTime);
    void Spin(const Engine::Vector3& from, const Engine::Vector3& to, float deltaTime);
    void SweepAndHit(const Engine::Vector3& from, const Engine::Vector3& to, float deltaTime);
    bool AlreadyHit(const IHittable& target) const;
    void HandleHit(IHittable& target, const Engine::Vector3& from, const Engine::Vector3& to,
                   float deltaTime);
    void SwitchToSpeed(const Engine::AnimationInfo& profile);
    Engine::Vector3 SweepStart() const;
    float WorldRadius() const;

    SphereCaster* sphereCaster = nullptr;  // a component of the same object
    ProjectileState currentProjectileState = ProjectileState::PrepareToShot;
    Engine::AnimationInfo currentAnimationInfo;
    bool isMoving = false;
    Engine::Handle<Engine::Transform> targetTransform;
    Engine::Vector3 nextPosition{0.0f};
    Engine::Vector3 direction{0.0f};
    float currentTimer = 0.0f;
    float moveSpeedMultiplier = 1.0f;
    float currentLerpTimer = 0.0f;
    float rotationSpeedMultiplier = 1.0f;
    Engine::Vector3 velocity{0.0f};
    // Weak handles: stages, and the targets on them, are destroyed between levels.
    std::vector<Engine::Handle<IHittable>> alreadyHitted;
    Engine::Subscription curveEnded;
};

}  // namespace Bowling
