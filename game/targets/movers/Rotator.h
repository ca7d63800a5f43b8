#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"

namespace Engine {
class Animator;
class Rigidbody;
}  // namespace Engine

namespace Bowling {

class Ragdoll;

/// Turns a walking figure towards the way it goes and feeds its animator the walk: "IsMoving",
/// "Dirrection" (how far it turns, -10 to 10) and "Forward" (10 while heading straight). It
/// stops for good when the figure becomes a ragdoll.
class Rotator : public Engine::Component {
  public:
    /// Moves of 0.00001 units or less count as standing still.
    static constexpr float StillDistance = 0.00001f;
    /// Limit of the turning angle fed to the animator, in degrees.
    static constexpr float MaxTurn = 10.0f;

    /// Also turn the body to face the way it goes.
    bool _rotate = false;
    /// The body turned; defaults to the one on the same object.
    Engine::Handle<Engine::Rigidbody> _rigidbody;
    /// The animator fed; defaults to the one on the same object.
    Engine::Handle<Engine::Animator> _animator;
    /// The figure's ragdoll.
    Engine::Handle<Ragdoll> ragdoll;

    static void DescribeFields(auto& fields) {
        fields.Field("_rotate", &Rotator::_rotate);
        fields.Field("_rigidbody", &Rotator::_rigidbody);
        fields.Field("_animator", &Rotator::_animator);
        fields.Field("ragdoll", &Rotator::ragdoll);
    }

    /// Direction of the last frame's move (unit or zero).
    Engine::Vector3 LastDirection() const { return _lastDir; }

    /// Takes the defaults of its own object.
    void Awake() override;
    /// Remembers where it stands and listens to the ragdoll.
    void Start() override;
    /// Animates, turns (with `_rotate`), then remembers the position.
    void Update() override;

  private:
    void Animate(const Engine::Vector3& position);
    void Rotate();
    void Ragdoll_OnRagdollEnable();

    Engine::Vector3 _lastPosition{0.0f};
    Engine::Vector3 _lastDir{0.0f};
    Engine::Subscription ragdollEnabled;
};

}  // namespace Bowling
