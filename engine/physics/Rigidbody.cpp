/*
 * Wraps one Bullet body and keeps it in step with the object's Transform. The two have different
 * origins: Bullet's is the centre of mass, the Transform's is the object, and centerOfMass_
 * converts between them in PlaceAtTransform and WritePoseToTransform. Setters store their value
 * here and, while the body is registered, have the world re-apply what Bullet derives from it.
 * Calls that depend on the shape refresh the world first, because a pending rebuild can still
 * change the colliders and the centre of mass.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using BulletConvert::ToBullet;
using BulletConvert::ToEngine;

namespace {

// Surface response shared by every body: grippy enough that a knocked pin stops sliding, no
// bounce, and a little rolling resistance so a pin on its side stops rolling.
constexpr float Friction = 0.6f;
constexpr float RollingFriction = 0.02f;
constexpr float SpinningFriction = 0.02f;
// Below these speeds (units and radians per second) for two seconds a body goes to rest.
constexpr float SleepLinearSpeed = 0.12f;
constexpr float SleepAngularSpeed = 0.25f;

}  // namespace

// Bullet gets no motion state, so poses pass only through PlaceAtTransform and
// WritePoseToTransform. The empty compound stands in until RebuildShape runs.
Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(PhysicsWorld::BodyTag);
}

// Defined here because the header only forward-declares the Bullet types. Members die in reverse
// order, so body_ goes before the compound_ it may point to.
Rigidbody::~Rigidbody() = default;

// Registration alone is not enough: a registered body can be absent from Bullet's world, for
// example after falling out of the simulation.
bool Rigidbody::InWorld() const {
    return world_ != nullptr && body_->isInWorld();
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is rejected too; the old mass survives the throw.
    if (!(mass > 0.0f)) throw std::invalid_argument("rigid body mass must be positive");
    mass_ = mass;
    if (world_) world_->ReapplySettings(*this);
}

void Rigidbody::SetKinematic(bool isKinematic) {
    // Without this return, setting the same value again would stop a moving body.
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    if (!world_) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    world_->ReapplySettings(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (world_) world_->ReapplySettings(*this);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::clamp(drag, 0.0f, 1.0f);
    // Bullet takes both dampings in one call, so the unchanged one is passed along.
    body_->setDamping(drag_, angularDrag_);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::clamp(angularDrag, 0.0f, 1.0f);
    body_->setDamping(drag_, angularDrag_);
}

Vector3 Rigidbody::GetVelocity() const {
    return ToEngine(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (isKinematic_) return;  // a kinematic body's speed comes from its moves
    body_->setLinearVelocity(ToBullet(velocity));
    // A zero velocity does not wake a sleeping body.
    if (glm::length(velocity) > 0.0f) body_->activate(true);
}

Vector3 Rigidbody::GetAngularVelocity() const {
    return ToEngine(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (isKinematic_) return;
    body_->setAngularVelocity(ToBullet(angularVelocity));
    if (glm::length(angularVelocity) > 0.0f) body_->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Measured from where the transform puts the body, which code may have moved this frame.
    const btVector3 relative = ToBullet(worldPoint - GetWorldCenterOfMass());
    // Despite its name, the Bullet call wants an offset in world axes and returns linear + angular
    // x offset: (3,0,0) with spin (0,0,2) at offset (1,0,0) gives (3,2,0).
    return ToEngine(body_->getVelocityInLocalPoint(relative));
}

Vector3 Rigidbody::GetPosition() const {
    return GetTransform().GetPosition();
}

void Rigidbody::SetPosition(const Vector3& position) {
    GetTransform().SetPosition(position);
    if (world_) world_->SyncTransforms();
}

Quaternion Rigidbody::GetRotation() const {
    return GetTransform().GetRotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    GetTransform().SetRotation(rotation);
    if (world_) world_->SyncTransforms();
}

void Rigidbody::MovePosition(const Vector3& position) {
    // Only stored until the tick; a second call before then replaces the first.
    pendingPosition_ = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    pendingRotation_ = glm::normalize(rotation);
}

Vector3 Rigidbody::GetWorldCenterOfMass() const {
    // A pending rebuild would change centerOfMass_, so it has to happen before the offset is used.
    if (world_) world_->Refresh();
    return GetTransform().GetPosition() + GetTransform().GetRotation() * centerOfMass_;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    AddForceAtPosition(force, GetWorldCenterOfMass(), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!world_ || isKinematic_) return;
    // Order matters: Refresh may move the centre of mass, SyncBody then places the body, and only
    // after that is the arm below measured from the right point.
    world_->Refresh();
    world_->SyncBody(*this);
    const btVector3 relative = ToBullet(position) - body_->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body_->applyForce(ToBullet(force), relative);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 3 on
            // mass 2 is applied as force 6.
            body_->applyForce(ToBullet(force * mass_), relative);
            break;
        case ForceMode::Impulse:
            body_->applyImpulse(ToBullet(force), relative);
            break;
        case ForceMode::VelocityChange:
            body_->applyImpulse(ToBullet(force * mass_), relative);
            break;
    }
    body_->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!world_ || isKinematic_) return;
    world_->Refresh();
    const btVector3 t = ToBullet(torque);
    // Inertia-scaled modes turn the torque into an angular velocity change or acceleration.
    const btVector3 scaled = body_->getInvInertiaTensorWorld().inverse() * t;
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            body_->applyTorque(scaled);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body_->applyTorqueImpulse(scaled);
            break;
    }
    body_->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (!world_ || isKinematic_) return;
    const Vector3 nearest = ClosestPoint(center);
    const float distance = glm::length(nearest - center);
    float strength = force;
    if (radius > 0.0f) {
        if (distance > radius) return;
        // Falls off linearly with the distance to the true centre, not the lowered one: force 50
        // at distance 4 of radius 10 gives 30.
        strength = force * (1.0f - distance / radius);
    }
    const Vector3 lowered = center - Math::Up() * upwardsModifier;
    Vector3 direction = Math::Normalized(nearest - lowered);
    // A centre right on the surface gives no direction: push through the centre of mass.
    if (direction == Vector3(0.0f)) direction = Math::Normalized(GetWorldCenterOfMass() - lowered);
    // Last resort when the centre of mass coincides with the lowered centre as well.
    if (direction == Vector3(0.0f)) direction = Math::Up();
    AddForceAtPosition(direction * strength, nearest, mode);
}

Vector3 Rigidbody::ClosestPoint(const Vector3& point) const {
    if (world_) world_->Refresh();
    Vector3 best = GetPosition();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Collider* collider : shapeColliders_) {
        const Vector3 candidate = collider->ClosestPoint(point);
        const float distance = glm::length(candidate - point);
        // Strictly less, so the earlier collider wins a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

const std::vector<Collider*>& Rigidbody::GetColliders() const {
    if (world_) world_->Refresh();
    return shapeColliders_;
}

bool Rigidbody::IsSleeping() const {
    // Kinematic bodies never count as sleeping here, although the world puts still ones to sleep
    // in Bullet.
    return !isKinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (isKinematic_) return;
    // Cleared so that the body does not resume its old motion when woken.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!isKinematic_) body_->activate(true);
}

void Rigidbody::OnEnable() {
    GetRuntime().GetModule<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::MarkShapeDirty() {
    // The flag stays set while the body is unregistered; the world's own flag tells it that some
    // body needs a rebuild.
    shapeDirty_ = true;
    if (world_) world_->MarkBodiesDirty();
}

// Works in two passes, because the children can only be placed once every collider has contributed
// to the centre of mass.
void Rigidbody::RebuildShape(const Vector3& gravity) {
    // The colliders' shapes are about to be replaced: nothing may point at the old ones.
    body_->setCollisionShape(compound_.get());
    while (compound_->getNumChildShapes() > 0) {
        // Bullet fills a removed slot with the last child, so removing from the end moves nothing.
        compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
    }
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.GetPosition();
    const Quaternion inverseRotation = glm::inverse(transform.GetRotation());

    // A collider's pose relative to the object's origin and rotation; parts[i] belongs to
    // shapeColliders_[i].
    struct Part {
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Part> parts;
    Vector3 weightedCenter(0.0f);
    float totalVolume = 0.0f;
    for (Collider* collider : shapeColliders_) {
        // The world scale goes into the shape itself. The collider owns the shape; Bullet keeps a
        // raw pointer.
        collider->shape_ = collider->CreateShape(collider->GetWorldScale());
        collider->shapeDirty_ = false;
        const Part part{inverseRotation * (collider->GetWorldCenter() - origin),
                        inverseRotation * collider->GetTransform().GetRotation()};
        parts.push_back(part);
        // Volume weights place the centre of mass; a point-sized shape still counts a little.
        const float volume = std::max(collider->GetVolume(), 1e-6f);
        weightedCenter += part.position * volume;
        totalVolume += volume;
    }
    // Volumes 1 and 3 at x = 0 and 4 give 12 / 4 = 3, so the children end up at -3 and 1. Without
    // colliders the centre is the object's origin.
    centerOfMass_ = totalVolume > 0.0f ? weightedCenter / totalVolume : Vector3(0.0f);
    // A lone collider turned like its body (a pin, a bone, the ball) is simulated as its own
    // shape: Bullet's compound pairs cost far more per contact than plain convex ones.
    if (parts.size() == 1 &&
        std::abs(glm::dot(parts[0].rotation, Math::Identity())) > 1.0f - 1e-6f) {
        // No offset is needed, since the centre of mass is this collider's own centre. The test
        // above takes the absolute value because q and -q are the same rotation.
        body_->setCollisionShape(shapeColliders_[0]->shape_.get());
    } else {
        for (size_t i = 0; i < parts.size(); ++i) {
            compound_->addChildShape(ToBullet(parts[i].position - centerOfMass_, parts[i].rotation),
                                     shapeColliders_[i]->shape_.get());
        }
        // Adding children only grows the bounds, so those of removed children would linger without
        // this.
        compound_->recalculateLocalAabb();
    }
    shapeDirty_ = false;
    // Needs the final shape, from which the inertia is computed.
    ApplyBodySettings(gravity);
    PlaceAtTransform();
    // Bullet derives a kinematic body's velocity from the gap between these two transforms; an old
    // value here would read as a sudden move.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
}

void Rigidbody::ApplyBodySettings(const Vector3& gravity) {
    int flags = body_->getCollisionFlags();
    if (isKinematic_) {
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass means infinite mass to Bullet, so contacts cannot push the body.
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        if (!shapeColliders_.empty()) {
            body_->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        } else {
            // An empty compound offers no useful inertia; a tenth of the mass per axis lets the
            // body still turn (mass 2 gives 0.2).
            inertia = btVector3(1, 1, 1) * (mass_ * 0.1f);
        }
        body_->setMassProps(mass_, inertia);
        // Forced, because setActivationState does not replace the DISABLE_DEACTIVATION left from a
        // kinematic phase.
        body_->forceActivationState(ACTIVE_TAG);
        body_->setDeactivationTime(0.0f);
    }
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(ToBullet(gravity));
    } else {
        // Zero gravity alone would not last: Bullet overwrites it when the body is added to a
        // world or the world's gravity changes, unless this flag is set.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    body_->setDamping(drag_, angularDrag_);
    body_->setSleepingThresholds(SleepLinearSpeed, SleepAngularSpeed);
    body_->setFriction(Friction);
    body_->setRollingFriction(RollingFriction);
    body_->setSpinningFriction(SpinningFriction);
    body_->setRestitution(0.0f);
    // setMassProps changes only the local inertia, while torques act through the world-space
    // tensor.
    body_->updateInertiaTensor();
}

void Rigidbody::PlaceAtTransform() {
    const Transform& transform = GetTransform();
    const Quaternion rotation = transform.GetRotation();
    const Vector3 center = transform.GetPosition() + rotation * centerOfMass_;
    body_->setWorldTransform(ToBullet(center, rotation));
    // Records which state of the transform Bullet now mirrors, so a differing version later
    // reveals a move.
    syncedVersion_ = transform.GetHierarchyVersion();
}

// The inverse of PlaceAtTransform: an unrotated pose at (5,1,0) with centre of mass (0,1,0) puts
// the object at (5,0,0). syncedVersion_ is not updated here.
void Rigidbody::WritePoseToTransform() {
    const btTransform& pose = body_->getWorldTransform();
    const Quaternion rotation = ToEngine(pose.getRotation());
    GetTransform().SetPositionAndRotation(ToEngine(pose.getOrigin()) - rotation * centerOfMass_,
                                          rotation);
}

}  // namespace Engine
