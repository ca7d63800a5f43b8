#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "game/targets/IHittable.h"

namespace Engine {
class GameObject;
class Rigidbody;
}  // namespace Engine

namespace Bowling {

/// A prop the ball knocks away (a flower cart): the ball turns back from it, the prop flies and
/// its decorations disappear. Every hit repeats the push.
class ThrowObstacle : public Engine::Component, public IHittable {
  public:
    /// Its body.
    Engine::Handle<Engine::Rigidbody> mainRigidbody;
    /// Scale of the ball's velocity into the push.
    float forceCoefficient = 1.0f;
    /// Constant part of the push.
    Engine::Vector3 additionalForce{0.0f};
    /// Decorations switched off when it is hit.
    std::vector<Engine::Handle<Engine::GameObject>> needToHideObjects;

    static void DescribeFields(auto& fields) {
        fields.Field("mainRigidbody", &ThrowObstacle::mainRigidbody);
        fields.Field("forceCoefficient", &ThrowObstacle::forceCoefficient);
        fields.Field("additionalForce", &ThrowObstacle::additionalForce);
        fields.Field("needToHideObjects", &ThrowObstacle::needToHideObjects);
    }

    Bowling::HittableType HittableType() const override { return HittableType::ThrowObstacle; }
    Engine::Vector3 Position() const override;
    /// Pushes the prop with velocity × forceCoefficient + additionalForce at `hitPoint` and
    /// hides its decorations.
    void Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& velocity) override;
};

}  // namespace Bowling
