#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "game/targets/IHittable.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Bowling {

class BoxCaster;

/// A light obstacle (a crate): the ball flies on through it, knocks it away and passes the blow
/// on to whatever stands on it. It reacts to its first hit only.
class LightObstacle : public Engine::Component, public IHittable {
  public:
    /// Its body.
    Engine::Handle<Engine::Rigidbody> mainRigidbody;
    /// Its collider, whose bounds shape the pass-on sweep.
    Engine::Handle<Engine::Collider> mainCollider;
    /// Scale of the ball's velocity into the push.
    float forceCoefficient = 1.0f;
    /// Constant part of the push.
    Engine::Vector3 additionalForce{0.0f};

    static void DescribeFields(auto& fields) {
        fields.Field("mainRigidbody", &LightObstacle::mainRigidbody);
        fields.Field("mainCollider", &LightObstacle::mainCollider);
        fields.Field("forceCoefficient", &LightObstacle::forceCoefficient);
        fields.Field("additionalForce", &LightObstacle::additionalForce);
    }

    Bowling::HittableType HittableType() const override { return HittableType::LightObstacle; }
    Engine::Vector3 Position() const override;
    /// Pushes the obstacle with velocity × forceCoefficient + additionalForce, then hits
    /// everything hittable above it (within a box half as wide and deep) with that push.
    void Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& velocity) override;
    /// It has been hit.
    bool Hitted() const { return hitted; }

    /// Takes the box sweep of its own object.
    void Awake() override;

  private:
    void PassOn(const Engine::Vector3& push);

    BoxCaster* boxCaster = nullptr;  // a component of the same object
    bool hitted = false;
};

}  // namespace Bowling
