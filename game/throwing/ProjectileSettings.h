#pragma once
#include "engine/curves/AnimationInfo.h"
#include "engine/resources/Asset.h"

namespace Bowling {

/// Designer tuning of the ball: the slow-down profiles after each kind of ending, the base
/// speed (shared with the curve mover) and the spin.
class ProjectileSettings : public Engine::Asset {
  public:
    Engine::AnimationInfo stopInfo;
    Engine::AnimationInfo stopByHumanInfo;
    Engine::AnimationInfo stopByCollisionInfo;
    Engine::AnimationInfo stopBySkittlesInfo;
    float speed = 20.0f;
    float rotationSpeed = 1.0f;
    Engine::AnimationInfo stopRotationInfo;

    static void DescribeFields(auto& fields) {
        fields.Field("stopInfo", &ProjectileSettings::stopInfo);
        fields.Field("stopByHumanInfo", &ProjectileSettings::stopByHumanInfo);
        fields.Field("stopByCollisionInfo", &ProjectileSettings::stopByCollisionInfo);
        fields.Field("stopBySkittlesInfo", &ProjectileSettings::stopBySkittlesInfo);
        fields.Field("speed", &ProjectileSettings::speed);
        fields.Field("rotationSpeed", &ProjectileSettings::rotationSpeed);
        fields.Field("stopRotationInfo", &ProjectileSettings::stopRotationInfo);
    }

    /// Profile after the curve ends normally.
    const Engine::AnimationInfo& StopMovingInfo() const { return stopInfo; }
    /// Profile after hitting a figure's limb.
    const Engine::AnimationInfo& StopByHumanInfo() const { return stopByHumanInfo; }
    /// Profile after hitting an obstacle.
    const Engine::AnimationInfo& StopByCollisionInfo() const { return stopByCollisionInfo; }
    /// Profile after hitting a skittle.
    const Engine::AnimationInfo& StopBySkittlesInfo() const { return stopBySkittlesInfo; }
    /// Base speed of the speed phase and of the curve mover.
    float Speed() const { return speed; }
    /// Base factor of the spin.
    float RotationSpeed() const { return rotationSpeed; }
    /// Spin factor over the speed phase (its curve only).
    const Engine::AnimationInfo& StopRotationInfo() const { return stopRotationInfo; }
};

}  // namespace Bowling
