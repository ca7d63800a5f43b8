#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "game/targets/IHittable.h"
#include "game/targets/enemies/BoneType.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Bowling {

/// One limb of a figure. It stands kinematic while the figure is animated and reports the
/// first impact on it, from the ball's sweep or a contact with the ball, to its ragdoll.
class Bone : public Engine::Component, public IHittable {
  public:
    /// The bone reports an impact: point, velocity, and whether the ball caused it.
    Engine::Event<Engine::Vector3, Engine::Vector3, bool> OnBoneCollision;

    /// Which bone this is; nothing depends on it.
    BoneType boneType = BoneType::Pelvis;

    static void DescribeFields(auto& fields) { fields.Field("boneType", &Bone::boneType); }

    Bowling::HittableType HittableType() const override { return HittableType::Human; }
    Engine::Vector3 Position() const override;
    /// The ball struck this bone: reported once, when the ragdoll listens.
    void Hit(const Engine::Vector3& hitPoint, const Engine::Vector3& velocity) override;
    /// Hands the bone to physics: dynamic, with gravity, at rest.
    void EnableRagdoll();
    /// Gives the bone back to the animation: kinematic, without gravity.
    void DisableRagdoll();
    /// An ordinary force on the bone at a world point.
    void AddForce(const Engine::Vector3& force, const Engine::Vector3& position);
    /// Uses `rigidbody` as the bone's body from now on.
    void SetRigidbody(Engine::Rigidbody* rigidbody);

    Engine::Collider* MainCollider() const { return mainCollider.Get(); }
    Engine::Rigidbody* MainRigidbody() const { return mainRigidbody.Get(); }
    /// The bone has reported its impact.
    bool OnRagdoll() const { return onRagdoll; }
    /// The reported impact came from the ball.
    bool BallCollision() const { return ballCollision; }

    /// Takes its own collider and body and stands kinematic.
    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

  private:
    void Report(const Engine::Vector3& point, const Engine::Vector3& velocity);

    Engine::Handle<Engine::Collider> mainCollider;
    Engine::Handle<Engine::Rigidbody> mainRigidbody;
    bool onRagdoll = false;
    bool ballCollision = false;
};

}  // namespace Bowling
