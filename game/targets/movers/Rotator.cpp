/*
 * Derives the walking direction from the change in position between frames, so it works whatever
 * moves the figure. Update must call Animate before Rotate, which reads the _lastDir that Animate
 * writes, and store _lastPosition last. Enabling the ragdoll switches off both the animator and
 * this component.
 */
#include "game/targets/movers/Rotator.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/targets/enemies/Ragdoll.h"

namespace Bowling {

namespace {

// Looked up once for every rotator.
const int IsMovingId = Engine::Animator::StringToHash("IsMoving");
const int DirrectionId = Engine::Animator::StringToHash("Dirrection");

/// Angle in degrees from `from` to `to`, signed by which way it turns about `axis`.
float SignedAngle(const Engine::Vector3& from, const Engine::Vector3& to,
                  const Engine::Vector3& axis) {
    const float angle = Engine::Math::Angle(from, to);
    // The angle itself is unsigned; the cross product supplies the sense of the turn. From +x to
    // +z about +y it points down, giving -90.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

}  // namespace

void Rotator::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<Engine::Rigidbody>();
    if (!_animator) _animator = GetComponent<Engine::Animator>();
}

void Rotator::Start() {
    // Taken here so that the first Update does not see a jump from the origin.
    _lastPosition = GetTransform().GetPosition();
    if (Ragdoll* figure = ragdoll.Get()) {
        ragdollEnabled = figure->OnRagdollEnable.Subscribe([this] { Ragdoll_OnRagdollEnable(); });
    }
}

void Rotator::Ragdoll_OnRagdollEnable() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    SetEnabled(false);
}

void Rotator::Update() {
    const Engine::Vector3 position = GetTransform().GetPosition();
    Animate(position);
    if (_rotate) Rotate();
    _lastPosition = position;
}

void Rotator::Animate(const Engine::Vector3& position) {
    const Engine::Vector3 moved = position - _lastPosition;
    // The length is tested first because normalizing a zero vector divides by zero.
    const Engine::Vector3 dir =
        glm::length(moved) > StillDistance ? glm::normalize(moved) : Engine::Vector3(0.0f);
    // Stored before the animator check, so Rotate also works without an animator.
    _lastDir = dir;
    Engine::Animator* animator = _animator.Get();
    if (!animator) return;
    const bool moving = dir != Engine::Vector3(0.0f);
    animator->SetBool(IsMovingId, moving);
    // While standing still, the two float parameters keep their last values.
    if (!moving) return;
    const float turn = std::clamp(SignedAngle(dir, GetTransform().Forward(), Engine::Math::Up()),
                                  -MaxTurn, MaxTurn);
    animator->SetFloat("Forward", turn > -5.0f && turn < 5.0f ? 10.0f : 0.0f);
    // A frame of 0.02 s covers a share of 0.2, so 0 heading for 10 becomes 2; from 0.1 s on the
    // target is reached at once.
    const float share = std::clamp(GetRuntime().GetTime().DeltaTime() * 10.0f, 0.0f, 1.0f);
    animator->SetFloat(DirrectionId,
                       Engine::Math::Lerp(animator->GetFloat(DirrectionId), turn, share));
}

void Rotator::Rotate() {
    // Height is dropped so the body turns only about the up axis; a purely vertical move leaves
    // zero, which gives no direction to face.
    const Engine::Vector3 flat{_lastDir.x, 0.0f, _lastDir.z};
    Engine::Rigidbody* body = _rigidbody.Get();
    if (!body || flat == Engine::Vector3(0.0f)) return;
    body->MoveRotation(Engine::Math::LookRotation(flat, Engine::Math::Up()));
}

}  // namespace Bowling
