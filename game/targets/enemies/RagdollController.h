#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "game/targets/enemies/BoneInfo.h"

namespace Engine {
class BoxCollider;
}

namespace Bowling {

class BoneController;
class EnemyAnimation;

/// A simpler figure: when the ball enters the trigger volume around it, the animation stops
/// and every bone is thrown, the nearest along the ball's velocity and the farthest against
/// it. Every entry of the ball repeats this.
class RagdollController : public Engine::Component {
  public:
    /// The volume the ball enters.
    Engine::Handle<Engine::BoxCollider> boxCollider;
    /// The figure's animation.
    Engine::Handle<EnemyAnimation> enemyAnimation;
    /// Scale of the throw.
    float coefficient = 1.0f;
    /// Added to the ball's velocity before scaling.
    Engine::Vector3 additionalForce{0.0f};

    static void DescribeFields(auto& fields) {
        fields.Field("boxCollider", &RagdollController::boxCollider);
        fields.Field("enemyAnimation", &RagdollController::enemyAnimation);
        fields.Field("coefficient", &RagdollController::coefficient);
        fields.Field("additionalForce", &RagdollController::additionalForce);
    }

    /// The throw a bone at `distance` gets, for the figure's largest bone distance `farthest`:
    /// from `velocity` at distance 0 through nothing halfway to minus `velocity` at the farthest.
    static Engine::Vector3 BoneForce(const Engine::Vector3& velocity, float distance,
                                     float farthest);
    const std::vector<Engine::Handle<BoneController>>& Bones() const { return bones; }
    /// The distances measured at the ball's last entry.
    const std::vector<BoneInfo>& BoneInfos() const { return boneInfos; }

    /// Collects the active bones below it and starts the animation.
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;

  private:
    std::vector<Engine::Handle<BoneController>> bones;
    std::vector<BoneInfo> boneInfos;
};

}  // namespace Bowling
