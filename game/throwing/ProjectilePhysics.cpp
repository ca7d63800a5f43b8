/*
 * Flies the ball in two phases and strikes what it sweeps over. After StartMove the ball chases a
 * target transform; the end of the leader's curve or a hit on a human, pin or heavier obstacle
 * switches it to MoveBySpeed, where it runs straight under a speed profile until the profile's
 * duration has passed and OnProjectileStopped is raised. Both phases share one order: compute the
 * next position, spin, sweep for hits, then move. A hit can change direction and profile during
 * the sweep, but the position already computed is still taken.
 */
#include "game/throwing/ProjectilePhysics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "game/throwing/CurveMover.h"

namespace Bowling {

namespace {

constexpr float RadiansToDegrees = 57.29578f;
constexpr float Pi = 3.14159265358979f;

Engine::Vector3 UnitOrZero(const Engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : Engine::Vector3(0.0f);
}

}  // namespace

void ProjectilePhysics::Awake() {
    sphereCaster = GetComponent<SphereCaster>();
    curveEnded = CurveMover::OnEndMove.Subscribe([this] { OnCurveEnded(); });
}

void ProjectilePhysics::SetParent(Engine::Transform& parent) {
    Engine::Transform& own = GetTransform();
    own.SetParent(&parent, false);
    own.SetLocalPosition(Engine::Vector3(0.0f));
    own.SetRotation(Engine::Math::Identity());
}

void ProjectilePhysics::StartMove(Engine::Transform& chasingTransform, float /*inputValue*/) {
    rotationSpeedMultiplier = 1.0f;
    currentTimer = 0.0f;
    moveSpeedMultiplier = 1.0f;
    currentLerpTimer = 0.0f;
    GetTransform().SetParent(nullptr, true);
    targetTransform = &chasingTransform;
    currentProjectileState = ProjectileState::MoveByCurve;
    isMoving = true;
    TapticBroker::Vibrate(TaptickValue::ImpactLight);
}

void ProjectilePhysics::OnCurveEnded() {
    // The event is static and may arrive after a hit has already switched the phase; the hit's
    // profile then stays in force.
    if (currentProjectileState != ProjectileState::MoveByCurve || !settings) return;
    SwitchToSpeed(settings->StopMovingInfo());
}

void ProjectilePhysics::SwitchToSpeed(const Engine::AnimationInfo& profile) {
    // The timer keeps running across switches: a hit 0.5 seconds into one profile enters a new
    // profile of 2 seconds at a quarter of its length.
    currentProjectileState = ProjectileState::MoveBySpeed;
    currentAnimationInfo = profile;
}

void ProjectilePhysics::Update() {
    if (!isMoving || !settings) return;
    const float deltaTime = GetRuntime().GetTime().DeltaTime();
    // A paused frame moves nothing; the velocity would divide by zero.
    if (!(deltaTime > 0.0f)) return;
    if (currentProjectileState == ProjectileState::MoveByCurve) {
        MoveByCurveStep(deltaTime);
    } else if (currentProjectileState == ProjectileState::MoveBySpeed) {
        MoveBySpeedStep(deltaTime);
    }
}

void ProjectilePhysics::MoveByCurveStep(float deltaTime) {
    currentLerpTimer += deltaTime;
    const Engine::Vector3 position = GetTransform().GetPosition();
    const Engine::Vector3 leader = targetTransform ? targetTransform->GetPosition() : position;
    // The pull grows from 0 to 1 during lerpDuration: halfway through, one frame closes half of
    // the remaining gap, and once the time is up the ball sits on the leader.
    const float pull =
        lerpDuration > 0.0f ? std::clamp(currentLerpTimer / lerpDuration, 0.0f, 1.0f) : 1.0f;
    nextPosition = glm::mix(position, leader, pull);
    // Points against the travel, unlike direction.
    velocity = (position - nextPosition) / deltaTime;
    direction = UnitOrZero(nextPosition - position);
    Spin(position, nextPosition, deltaTime);
    SweepAndHit(position, nextPosition, deltaTime);
    GetTransform().SetPosition(nextPosition);
}

void ProjectilePhysics::MoveBySpeedStep(float deltaTime) {
    const Engine::Vector3 position = GetTransform().GetPosition();
    nextPosition = position + direction * settings->Speed() * moveSpeedMultiplier * deltaTime;
    direction = UnitOrZero(nextPosition - position);
    velocity = (position - nextPosition) / deltaTime;
    Spin(position, nextPosition, deltaTime);
    SweepAndHit(position, nextPosition, deltaTime);
    GetTransform().SetPosition(nextPosition);

    currentTimer += deltaTime;
    // Read after the sweep, so a hit in this frame already uses its own profile. At 0.5 of 2
    // seconds the curve is read at 0.25; a duration of zero reads it at 1 and stops the ball at
    // once.
    const float duration = currentAnimationInfo.duration;
    const float normalized = duration > 0.0f ? currentTimer / duration : 1.0f;
    moveSpeedMultiplier = currentAnimationInfo.Evaluate(normalized);
    rotationSpeedMultiplier = settings->StopRotationInfo().Evaluate(normalized);
    if (currentTimer >= duration) {
        // Cleared before the event, so a listener that starts a new move is not undone.
        isMoving = false;
        OnProjectileStopped.Invoke();
    }
}

void ProjectilePhysics::Spin(const Engine::Vector3& from, const Engine::Vector3& to,
                             float deltaTime) {
    const Engine::Vector3 step = to - from;
    const Engine::Vector3 axis = glm::cross(UnitOrZero(step), Engine::Math::Up());
    // A zero or purely vertical step has no horizontal axis to roll about.
    if (glm::length(axis) <= 0.0f) return;
    const float spinSpeed = settings->RotationSpeed() * 60.0f * deltaTime * rotationSpeedMultiplier;
    const float radius = collider ? collider->GetRadius() : 0.0f;
    // A step of 0.1 with radius 0.5 gives about 17.7 degrees before spinSpeed scales it. Without a
    // collider the radius is 0 and the ball does not turn.
    const float degrees =
        std::sin(glm::length(step) * radius * 2.0f * Pi) * -RadiansToDegrees * spinSpeed;
    Engine::Transform& own = GetTransform();
    own.SetRotation(Engine::Math::AngleAxis(degrees, axis) * own.GetRotation());
}

Engine::Vector3 ProjectilePhysics::SweepStart() const {
    return rigidbody ? rigidbody->GetPosition() : GetTransform().GetPosition();
}

float ProjectilePhysics::WorldRadius() const {
    if (!collider) return 0.0f;
    const Engine::Transform& scaled = rigidbody ? rigidbody->GetTransform() : GetTransform();
    // Only the x scale is used, so the ball must be scaled evenly: radius 0.5 at scale 2 gives 1.
    return collider->GetRadius() * scaled.GetLocalScale().x;
}

void ProjectilePhysics::SweepAndHit(const Engine::Vector3& from, const Engine::Vector3& to,
                                    float deltaTime) {
    if (!sphereCaster) return;
    const Engine::Vector3 step = to - SweepStart();
    const std::vector<CastInfo> found = sphereCaster->Cast(
        GetTransform().GetPosition(), UnitOrZero(step), WorldRadius(), glm::length(step));
    for (const CastInfo& info : found) {
        IHittable* target = info.Hittable.Get();
        if (!target || AlreadyHit(*target)) continue;
        // Entries of destroyed targets read null; drop them so the list stays small.
        std::erase_if(alreadyHitted, [](const Engine::Handle<IHittable>& h) { return !h; });
        // Recorded before the blow and kept, so a target still under the ball in later frames is
        // not struck again.
        alreadyHitted.push_back(info.Hittable);
        HandleHit(*target, from, to, deltaTime);
    }
}

bool ProjectilePhysics::AlreadyHit(const IHittable& target) const {
    return std::any_of(
        alreadyHitted.begin(), alreadyHitted.end(),
        [&target](const Engine::Handle<IHittable>& h) { return h.Get() == &target; });
}

size_t ProjectilePhysics::LiveHitCount() const {
    return static_cast<size_t>(
        std::count_if(alreadyHitted.begin(), alreadyHitted.end(),
                      [](const Engine::Handle<IHittable>& h) { return bool(h); }));
}

void ProjectilePhysics::HandleHit(IHittable& target, const Engine::Vector3& from,
                                  const Engine::Vector3& to, float deltaTime) {
    const Engine::Vector3 backwards = (from - to) / deltaTime;
    switch (target.HittableType()) {
        case HittableType::Human: {
            // A limb is struck on the side facing the ball: mirror the ball through it.
            const Engine::Vector3 limb = target.Position();
            // With the limb at z = 10 and the ball at z = 8 the point lies at z = 12, at the
            // ball's height.
            target.Hit({2.0f * limb.x - from.x, from.y, 2.0f * limb.z - from.z}, backwards);
            SwitchToSpeed(settings->StopByHumanInfo());
            break;
        }
        case HittableType::Skittle:
            target.Hit(from, -backwards);
            SwitchToSpeed(settings->StopBySkittlesInfo());
            break;
        case HittableType::Obstacle:
        case HittableType::ThrowObstacle:
            target.Hit(from, -backwards);
            // Sends the ball straight back along its step from the next frame on; the angle of the
            // surface plays no part.
            direction = UnitOrZero(from - to);
            SwitchToSpeed(settings->StopByCollisionInfo());
            break;
        case HittableType::LightObstacle:
            // No switch here: a light obstacle leaves the phase and the direction as they are.
            target.Hit(from, -backwards);
            break;
        default:
            break;
    }
}

}  // namespace Bowling
