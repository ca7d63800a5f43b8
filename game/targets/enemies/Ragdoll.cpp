/*
 * Waits for a bone to report an impact, then turns the whole figure limp and distributes forces
 * over its bones. Enemy supplies the bones through FillBones before Play, which subscribes to
 * them; the first report runs Bone_OnBoneCollision, which frees the bodies, detaches the equipment
 * and sorts the bones into hit and remaining ones. Hit bones get HitForce, the remaining ones
 * CounterForce. Handles are checked at each use, so bones, animations and equipment that no longer
 * exist are skipped.
 */
#include "game/targets/enemies/Ragdoll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "game/targets/enemies/Bone.h"
#include "game/targets/enemies/Equipment.h"
#include "game/targets/enemies/IAnimation.h"

namespace Bowling {

namespace {

/// Each axis whose size exceeds the limit's is cut to the limit, keeping its sign.
Engine::Vector3 ClampPerAxis(Engine::Vector3 value, const Engine::Vector3& limit) {
    for (int axis = 0; axis < 3; ++axis) {
        // With a limit of 100, -130 becomes -100 while 80 stays 80.
        if (std::abs(value[axis]) > limit[axis]) {
            value[axis] = std::copysign(limit[axis], value[axis]);
        }
    }
    return value;
}

}  // namespace

void Ragdoll::Awake() {
    for (Equipment* item : GetComponentsInChildren<Equipment>()) equipments.emplace_back(item);
}

void Ragdoll::OnDisable() {
    boneSubscriptions.clear();
}

void Ragdoll::FillBones(const std::vector<Engine::Handle<Bone>>& figureBones) {
    bones = figureBones;
}

void Ragdoll::Play() {
    animations.clear();
    for (IAnimation* animation : GetGameObject().GetComponents<IAnimation>()) {
        animations.emplace_back(animation);
    }
    if (startRagdollOnStart) {
        // No subscriptions are made on this path and `inRagdoll` stays false, so InRagdoll does
        // not report a figure that started limp.
        EnableRagdoll();
        return;
    }
    DisableRagdoll();
    // Dropping earlier subscriptions keeps a second Play from listening to the same bone twice.
    boneSubscriptions.clear();
    for (const auto& bone : bones) {
        if (Bone* live = bone.Get()) {
            boneSubscriptions.push_back(live->OnBoneCollision.Subscribe(
                [this](Engine::Vector3 point, Engine::Vector3 velocity, bool ball) {
                    Bone_OnBoneCollision(point, velocity, ball);
                }));
        }
    }
}

void Ragdoll::EnableRagdoll() {
    // Animations stop before the bodies are freed, so the animator does not keep posing bones that
    // physics now moves.
    for (const auto& animation : animations) {
        if (IAnimation* live = animation.Get()) live->DisableAnimation();
    }
    for (const auto& bone : bones) {
        if (Bone* live = bone.Get()) live->EnableRagdoll();
    }
    OnRagdollEnablePublic.Invoke();
    OnRagdollEnable.Invoke();
}

void Ragdoll::DisableRagdoll() {
    for (const auto& animation : animations) {
        if (IAnimation* live = animation.Get()) live->EnableAnimation();
    }
    for (const auto& bone : bones) {
        if (Bone* live = bone.Get()) live->DisableRagdoll();
    }
}

void Ragdoll::BreakEquipments(const Engine::Vector3& position, const Engine::Vector3& velocity) {
    Engine::Transform* figureParent = GetTransform().GetParent();
    for (const auto& item : equipments) {
        Equipment* live = item.Get();
        if (!live) continue;
        // The item moves up beside the figure before the kick, so it no longer follows the
        // figure's own transform.
        live->GetTransform().SetParent(figureParent, true);
        live->Break(velocity, position);
    }
}

Engine::Vector3 Ragdoll::HitForce(const Engine::Vector3& boost, float distance, bool ball) const {
    // t is 0 at the impact point and 1 at the sphere's rim.
    const float t = radiusHit > 0.0f ? std::clamp(distance / radiusHit, 0.0f, 1.0f) : 0.0f;
    const Engine::Vector3& coefficients = ball ? forceCoefficientsBall : forceCoefficientsHuman;
    // The force grows with distance: with boost (0, 10, 20), radius 1 and coefficients of 1, a
    // bone 0.5 away gets (0, 5, 10) and one at the impact point gets zero.
    return ClampPerAxis(boost * t * coefficients, maxForce);
}

Engine::Vector3 Ragdoll::CounterForce(const Engine::Vector3& boost, bool ball) const {
    const Engine::Vector3& c =
        ball ? additionalForceCoefficientBall : additionalForceCoefficientHuman;
    // The rest of the body swings the other way across the ground, but still lifts.
    const Engine::Vector3 force{-(boost.x * c.x), boost.y * c.y, -(boost.z * c.z)};
    // With coefficients of 1, boost (3, 12, 20) gives (-3, 12, -20).
    return ClampPerAxis(force, maxAdditionalForce);
}

// The overlap sphere can also reach bones of a neighbouring figure, which must not be pushed.
bool Ragdoll::Owns(const Bone& bone) const {
    return std::any_of(bones.begin(), bones.end(),
                       [&bone](const Engine::Handle<Bone>& own) { return own.Get() == &bone; });
}

void Ragdoll::Bone_OnBoneCollision(const Engine::Vector3& point, const Engine::Vector3& velocity,
                                   bool ballCollision) {
    // Only the first report of a figure counts.
    if (inRagdoll) return;
    TapticBroker::Vibrate(TaptickValue::ImpactLight);
    EnableRagdoll();
    inRagdoll = true;
    BreakEquipments(point, velocity);

    const Engine::Vector3 boost = velocity + Engine::Vector3(0.0f, BoostUp, 0.0f);
    std::vector<std::pair<Bone*, Engine::Vector3>> hit;
    std::vector<Bone*> rest;
    for (const auto& bone : bones) {
        if (Bone* live = bone.Get()) rest.push_back(live);
    }
    // Without a physics module no bone counts as hit, and all of them get the counter-force.
    if (auto* physics = GetRuntime().FindModule<Engine::PhysicsWorld>()) {
        for (Engine::Collider* collider : physics->OverlapSphere(point, radiusHit)) {
            Bone* bone = collider->GetGameObject().GetComponent<Bone>();
            if (!bone || !Owns(*bone)) continue;
            // A bone with two colliders in the sphere is pushed twice.
            if (auto it = std::find(rest.begin(), rest.end(), bone); it != rest.end()) {
                rest.erase(it);
            }
            const float distance = glm::distance(point, collider->ClosestPoint(point));
            hit.emplace_back(bone, HitForce(boost, distance, ballCollision));
        }
    }
    // Forces come after EnableRagdoll, which makes the bodies dynamic; a kinematic body would not
    // respond to them.
    for (const auto& [bone, force] : hit) bone->AddForce(force, point);
    const Engine::Vector3 counter = CounterForce(boost, ballCollision);
    for (Bone* bone : rest) bone->AddForce(counter, point);
}

}  // namespace Bowling
