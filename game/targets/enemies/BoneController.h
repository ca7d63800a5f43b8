#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Bowling {

/// One limb of a figure of the trigger kind (RagdollController): kinematic while animated,
/// thrown by a direct change of velocity when the ball enters the figure's volume.
class BoneController : public Engine::Component {
  public:
    /// Hands the bone to physics: dynamic, with gravity.
    void EnableRagdoll();
    /// Gives the bone back to the animation: kinematic, without gravity.
    void DisableRagdoll();
    /// Sets the bone loose at rest, then changes its velocity by `force` (mass is ignored).
    void AddForce(const Engine::Vector3& force);

    Engine::Collider* MainCollider() const { return mainCollider.Get(); }
    Engine::Rigidbody* MainRigidbody() const { return mainRigidbody.Get(); }

    /// Takes its own collider and body and stands kinematic.
    void Awake() override;

  private:
    Engine::Handle<Engine::Collider> mainCollider;
    Engine::Handle<Engine::Rigidbody> mainRigidbody;
};

}  // namespace Bowling
