/*
 * Throws a whole figure when an object tagged Ball enters its trigger volume. Start collects the
 * limbs and starts the animation; OnTriggerEnter measures each limb's distance from the ball,
 * stops the animation and launches every limb with a velocity from BoneForce.
 */
#include "game/targets/enemies/RagdollController.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "game/targets/enemies/BoneController.h"
#include "game/targets/enemies/EnemyAnimation.h"
#include "game/throwing/ProjectilePhysics.h"

namespace Bowling {

void RagdollController::Start() {
    for (BoneController* bone : GetComponentsInChildren<BoneController>()) bones.emplace_back(bone);
    if (EnemyAnimation* animation = enemyAnimation.Get()) animation->EnableAnimation();
}

Engine::Vector3 RagdollController::BoneForce(const Engine::Vector3& velocity, float distance,
                                             float farthest) {
    // Every bone at the ball's own spot (no spread at all) takes the full velocity.
    const float fraction = farthest > 0.0f ? std::clamp(distance / farthest, 0.0f, 1.0f) : 0.0f;
    // With velocity (0, 0, 10) and the farthest bone 2 away, a bone 0.5 away gets (0, 0, 5), one 1
    // away gets zero and the farthest gets (0, 0, -10).
    return glm::mix(velocity, -velocity, fraction);
}

void RagdollController::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& ball = other.GetGameObject();
    if (!ball.CompareTag("Ball")) return;
    boneInfos.clear();
    const Engine::Vector3 ballPosition = ball.GetTransform().GetPosition();
    const auto* flight = ball.GetComponentInParent<ProjectilePhysics>();
    // A ball without ProjectilePhysics still throws the figure, by `additionalForce` times
    // `coefficient` alone.
    const Engine::Vector3 ballVelocity = flight ? flight->Velocity() : Engine::Vector3(0.0f);
    const Engine::Vector3 velocity = (ballVelocity + additionalForce) * coefficient;
    float farthest = 0.0f;
    for (const auto& bone : bones) {
        if (BoneController* live = bone.Get()) {
            const float distance = glm::distance(ballPosition, live->GetTransform().GetPosition());
            boneInfos.push_back({bone, distance});
            farthest = std::max(farthest, distance);
        }
    }
    if (EnemyAnimation* animation = enemyAnimation.Get()) animation->DisableAnimation();
    // A second pass is needed because `farthest` is known only after all distances are measured.
    for (const BoneInfo& info : boneInfos) {
        if (BoneController* live = info.Bone.Get()) {
            live->AddForce(BoneForce(velocity, info.Magnitute, farthest));
        }
    }
}

}  // namespace Bowling
