#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"

namespace Bowling {

class Bone;
class Equipment;
class IAnimation;

/// Switches a figure, once and for good, from its animation to a physics body when the ball
/// strikes one of its bones: the bones near the impact are thrown by a distance-weighted force,
/// the others get a counter-force, and the figure's equipment is knocked off.
class Ragdoll : public Engine::Component {
  public:
    /// Upward boost added to the impact velocity before it becomes forces.
    static constexpr float BoostUp = 10.0f;

    /// Raised when any figure becomes a ragdoll, before the figure's own event.
    static inline Engine::Event<> OnRagdollEnablePublic;
    /// Raised when this figure becomes a ragdoll.
    Engine::Event<> OnRagdollEnable;

    /// The figure starts limp and never reacts to impacts.
    bool startRagdollOnStart = false;
    /// Designer value; no behaviour uses it.
    float velocityForStart = 0.0f;
    /// Radius around the impact point inside which bones count as hit.
    float radiusHit = 1.0f;
    /// Per-axis limit of the force on a hit bone.
    Engine::Vector3 maxForce{100.0f, 100.0f, 100.0f};
    /// Per-axis scale of the force on hit bones, for a ball impact and any other impact.
    Engine::Vector3 forceCoefficientsBall{1.0f};
    Engine::Vector3 forceCoefficientsHuman{1.0f};
    /// Per-axis limit of the counter-force on the other bones.
    Engine::Vector3 maxAdditionalForce{100.0f, 100.0f, 100.0f};
    /// Per-axis scale of that counter-force, for a ball impact and any other impact.
    Engine::Vector3 additionalForceCoefficientBall{1.0f};
    Engine::Vector3 additionalForceCoefficientHuman{1.0f};

    static void DescribeFields(auto& fields) {
        fields.Field("startRagdollOnStart", &Ragdoll::startRagdollOnStart);
        fields.Field("velocityForStart", &Ragdoll::velocityForStart);
        fields.Field("radiusHit", &Ragdoll::radiusHit);
        fields.Field("maxForce", &Ragdoll::maxForce);
        fields.Field("forceCoefficientsBall", &Ragdoll::forceCoefficientsBall);
        fields.Field("forceCoefficientsHuman", &Ragdoll::forceCoefficientsHuman);
        fields.Field("maxAdditionalForce", &Ragdoll::maxAdditionalForce);
        fields.Field("additionalForceCoefficientBall", &Ragdoll::additionalForceCoefficientBall);
        fields.Field("additionalForceCoefficientHuman", &Ragdoll::additionalForceCoefficientHuman);
    }

    /// Keeps a copy of the figure's bones.
    void FillBones(const std::vector<Engine::Handle<Bone>>& figureBones);
    /// Collects the animations of its own object, then either goes limp at once
    /// (`startRagdollOnStart`) or stands animated and listens to every bone's impacts.
    void Play();
    /// Stops the animations, hands every bone to physics and raises both events.
    void EnableRagdoll();
    /// Restarts the animations and makes every bone kinematic again.
    void DisableRagdoll();
    /// Moves every item of equipment out of the figure and knocks it off.
    void BreakEquipments(const Engine::Vector3& position, const Engine::Vector3& velocity);
    /// The figure has been knocked over by an impact.
    bool InRagdoll() const { return inRagdoll; }
    const std::vector<Engine::Handle<Bone>>& Bones() const { return bones; }
    const std::vector<Engine::Handle<Equipment>>& Equipments() const { return equipments; }

    /// The force a hit bone gets at distance `distance` from the impact, for boost vector
    /// `boost` (velocity plus the upward boost).
    Engine::Vector3 HitForce(const Engine::Vector3& boost, float distance, bool ball) const;
    /// The counter-force every bone outside the impact gets.
    Engine::Vector3 CounterForce(const Engine::Vector3& boost, bool ball) const;

    /// Collects the active equipment below the figure.
    void Awake() override;
    /// Stops listening to the bones.
    void OnDisable() override;

  private:
    void Bone_OnBoneCollision(const Engine::Vector3& point, const Engine::Vector3& velocity,
                              bool ballCollision);
    bool Owns(const Bone& bone) const;

    std::vector<Engine::Handle<Bone>> bones;
    std::vector<Engine::Handle<IAnimation>> animations;
    std::vector<Engine::Handle<Equipment>> equipments;
    std::vector<Engine::Subscription> boneSubscriptions;
    bool inRagdoll = false;
};

}  // namespace Bowling
