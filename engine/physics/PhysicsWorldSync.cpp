/*
 * Carries scene changes into the Bullet world: which collider belongs to which body, shapes,
 * joints and poses. Refresh works off the dirty flags in a fixed order, attachments, then shapes,
 * then joints, because each stage can mark the next one dirty. SyncPoses runs it first and then
 * copies only poses whose hierarchy version differs from the one last synced. Non-trigger
 * colliders under a body become part of that body's shape; triggers and colliders without a body
 * get a collision object of their own.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using BulletConvert::ToBullet;

namespace {

// Static colliders share the bodies' surface response.
constexpr float StaticFriction = 0.8f;
constexpr float StaticRollingFriction = 0.02f;

btTransform ColliderPose(const Collider& collider) {
    return ToBullet(collider.GetWorldCenter(), collider.GetTransform().GetRotation());
}

int HierarchyDepth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.GetParent(); t; t = t->GetParent()) ++depth;
    return depth;
}

}  // namespace

void PhysicsWorld::Refresh() {
    // The flag keeps a nested call from starting a second pass over the lists being rebuilt.
    if (inRefresh_ || (!attachmentsDirty_ && !bodiesDirty_ && !jointsDirty_)) return;
    inRefresh_ = true;
    if (attachmentsDirty_) ResolveAttachments();
    if (bodiesDirty_) {
        // Cleared before the loops, so a change flagged while they run is kept for the next
        // Refresh.
        bodiesDirty_ = false;
        for (Rigidbody* body : bodies_) {
            if (body->shapeDirty_) RebuildBody(*body);
        }
        for (Collider* collider : colliders_) {
            const bool standalone = collider->isTrigger_ || !collider->attachedBody_;
            if (standalone && (collider->shapeDirty_ || !collider->ownObject_)) {
                RebuildStandalone(*collider);
            }
        }
        UpdateLayerBits();
    }
    if (jointsDirty_) BuildJoints();
    inRefresh_ = false;
}

// Gives each collider the nearest body of this world, searching from its own object up through its
// parents, and marks the bodies whose list of colliders changed for a rebuild.
void PhysicsWorld::ResolveAttachments() {
    attachmentsDirty_ = false;
    std::map<Rigidbody*, std::vector<Collider*>> previous;
    for (Rigidbody* body : bodies_) {
        previous[body] = std::move(body->shapeColliders_);
        body->shapeColliders_.clear();
        body->depth_ = HierarchyDepth(body->GetTransform());
    }
    // Parents first, so that writing a parent's pose back never undoes a child's.
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    for (Collider* collider : colliders_) {
        Rigidbody* owner = nullptr;
        for (const Transform* t = &collider->GetTransform(); t && !owner; t = t->GetParent()) {
            for (Rigidbody* candidate : t->GetGameObject().GetComponents<Rigidbody>()) {
                // Bodies of other worlds are passed over and the search goes on upwards.
                if (candidate->world_ == this) {
                    owner = candidate;
                    break;
                }
            }
        }
        if (owner != collider->attachedBody_) {
            collider->attachedBody_ = owner;
            collider->shapeDirty_ = true;
        }
        // Triggers record their body too, but stay out of its shape.
        if (owner && !collider->isTrigger_) {
            RemoveStandalone(*collider);
            owner->shapeColliders_.push_back(collider);
        }
    }
    for (Rigidbody* body : bodies_) {
        // The comparison includes order, so the same colliders in a different order also cause a
        // rebuild.
        if (previous[body] != body->shapeColliders_) body->shapeDirty_ = true;
    }
    bodiesDirty_ = true;
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    // Constraints refer to the Bullet body and must go before it leaves the world; BuildJoints
    // makes them anew once jointsDirty_ is set below.
    for (Joint* joint : joints_) {
        if (joint->constrainedOwn_ == &body || joint->constrainedOther_ == &body) {
            ReleaseConstraint(*joint);
        }
    }
    btRigidBody* bullet = body.body_.get();
    if (bullet->isInWorld()) world_->removeRigidBody(bullet);
    body.RebuildShape(gravity_);
    // The explicit groups replace Bullet's default, which gives static and kinematic bodies a
    // filter that never pairs them with each other.
    world_->addRigidBody(bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body.leftSimulation_ = false;
    jointsDirty_ = true;
}

void PhysicsWorld::RebuildStandalone(Collider& collider) {
    // The old object still points at the old shape, so it goes before the shape is replaced.
    RemoveStandalone(collider);
    collider.shape_ = collider.CreateShape(collider.GetWorldScale());
    collider.shapeDirty_ = false;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    object->setUserPointer(&collider);
    object->setUserIndex(ColliderTag);
    if (collider.isTrigger_) {
        // Kept awake so that resting bodies inside still register when the trigger moves.
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
        object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Asleep, like the static bodies Bullet adds itself: Bullet then leaves its pairs with
        // resting bodies alone instead of testing them again every tick.
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->setActivationState(ISLAND_SLEEPING);
    }
    object->setFriction(StaticFriction);
    object->setRollingFriction(StaticRollingFriction);
    // Set before the object is added, because Bullet takes its broad-phase bounds from the pose at
    // that moment.
    object->setWorldTransform(ColliderPose(collider));
    world_->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
    collider.ownObject_ = std::move(object);
    collider.syncedVersion_ = collider.GetTransform().GetHierarchyVersion();
    fixedBottomDirty_ = true;
}

void PhysicsWorld::RemoveStandalone(Collider& collider) {
    if (!collider.ownObject_) return;
    world_->removeCollisionObject(collider.ownObject_.get());
    ForgetPairsOf(collider.physicsId_);
    collider.ownObject_.reset();
    fixedBottomDirty_ = true;
}

void PhysicsWorld::BuildJoints() {
    jointsDirty_ = false;
    for (Joint* joint : joints_) {
        if (joint->constraint_) continue;
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Rigidbody* other = joint->connectedBody_.Get();
        const auto ready = [this](const Rigidbody* body) {
            return body && body->world_ == this && body->body_->isInWorld() &&
                   !body->leftSimulation_;
        };
        // Without a connected body the joint is tied to the world; a connected one must be ready
        // as well.
        if (!ready(own) || (other && !ready(other))) {
            jointsDirty_ = true;  // try again once the bodies are simulated
            continue;
        }
        const Transform& transform = joint->GetTransform();
        const btVector3 anchor = ToBullet(transform.TransformPoint(joint->anchor_));
        Vector3 axisWorld = Math::Normalized(transform.TransformDirection(joint->axis_));
        if (axisWorld == Vector3(0.0f)) axisWorld = transform.Right();
        const btVector3 x = ToBullet(axisWorld);
        btVector3 y, z;
        btPlaneSpace1(x, y, z);
        // The arguments go row by row, so x, y and z become the columns and the frame's X axis is
        // the joint axis.
        const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
        const btTransform frame(basis, anchor);
        // Both frames describe the same place in the world, each seen from its own body, so the
        // joint starts without any error to correct.
        const btTransform ownFrame = own->body_->getWorldTransform().inverse() * frame;
        const btTransform otherFrame =
            other ? other->body_->getWorldTransform().inverse() * frame : frame;
        joint->constraint_ = joint->CreateConstraint(
            *own->body_, ownFrame, other ? other->body_.get() : nullptr, otherFrame);
        // True turns off collisions between the two linked bodies.
        world_->addConstraint(joint->constraint_.get(), true);
        // RebuildBody finds a body's constraints through these two.
        joint->constrainedOwn_ = own;
        joint->constrainedOther_ = other;
    }
}

void PhysicsWorld::UpdateLayerBits() {
    for (Collider* collider : colliders_) {
        collider->layerBits_ = 1u << collider->GetGameObject().GetLayer();
    }
    for (Rigidbody* body : bodies_) {
        std::uint32_t bits = 0;
        for (const Collider* collider : body->shapeColliders_) bits |= collider->layerBits_;
        // Parts on layers 1 and 3 give binary 1010; a body without parts uses its own object's
        // layer.
        body->layerBits_ = bits ? bits : 1u << body->GetGameObject().GetLayer();
    }
}

void PhysicsWorld::ApplyPendingMoves() {
    // Parents come first in bodies_, so a parent's move can't carry along a child that has already
    // been placed.
    for (Rigidbody* body : bodies_) {
        Transform& transform = body->GetTransform();
        if (body->pendingPosition_) transform.SetPosition(*body->pendingPosition_);
        if (body->pendingRotation_) transform.SetRotation(*body->pendingRotation_);
        body->pendingPosition_.reset();
        body->pendingRotation_.reset();
    }
}

void PhysicsWorld::SyncBody(Rigidbody& body, bool boundsNow) {
    btRigidBody* bullet = body.body_.get();
    if (!bullet->isInWorld()) return;
    if (body.GetTransform().GetHierarchyVersion() == body.syncedVersion_) return;
    // Kinematic bodies keep their last simulated pose as the start of the move, so Bullet
    // gives them the velocity of the move; dynamic ones are teleported.
    body.PlaceAtTransform();
    if (!body.isKinematic_) {
        // Moves the base of Bullet's interpolation along too, so the jump isn't blended from the
        // old pose.
        bullet->setInterpolationWorldTransform(bullet->getWorldTransform());
        bullet->activate(true);
    } else if (bullet->getActivationState() == ISLAND_SLEEPING) {
        // Undoes RestStillKinematicBodies, so that Bullet works out the velocity of this move.
        bullet->forceActivationState(DISABLE_DEACTIVATION);
    }
    // Queries need the bounds at once; a simulation step recomputes them itself.
    if (boundsNow) world_->updateSingleAabb(bullet);
}

void PhysicsWorld::RestStillKinematicBodies() {
    for (Rigidbody* body : bodies_) {
        btRigidBody* bullet = body->body_.get();
        // Still means no newer version was synced since the previous call: 7 and 7 is still, 7 and
        // 8 is not. The stepped version is updated before the checks below can skip the body, so
        // the comparison spans exactly one call.
        const bool still = body->syncedVersion_ == body->steppedVersion_;
        body->steppedVersion_ = body->syncedVersion_;
        if (!body->isKinematic_ || !still || !bullet->isInWorld() ||
            bullet->getActivationState() != DISABLE_DEACTIVATION) {
            continue;
        }
        // Bullet would work out a zero velocity again every tick and keep waking the bodies
        // resting against it; asleep, it costs nothing until code moves it (SyncBody).
        bullet->setLinearVelocity(btVector3(0, 0, 0));
        bullet->setAngularVelocity(btVector3(0, 0, 0));
        // The plain setter ignores changes away from DISABLE_DEACTIVATION, hence the forced one.
        bullet->forceActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsWorld::SyncTransforms() {
    SyncPoses(true);
}

void PhysicsWorld::SyncPoses(bool bodyBoundsNow) {
    Refresh();
    for (Rigidbody* body : bodies_) SyncBody(*body, bodyBoundsNow);
    for (Collider* collider : colliders_) {
        btCollisionObject* object = collider->ownObject_.get();
        if (!object) continue;
        const std::uint64_t version = collider->GetTransform().GetHierarchyVersion();
        if (version == collider->syncedVersion_) continue;
        btVector3 oldMin, oldMax;
        // Read before the new pose is set, as the bodies resting at the old place have to wake
        // too.
        object->getCollisionShape()->getAabb(object->getWorldTransform(), oldMin, oldMax);
        object->setWorldTransform(ColliderPose(*collider));
        world_->updateSingleAabb(object);
        collider->syncedVersion_ = version;
        if (collider->isTrigger_) continue;
        // The collider itself stays asleep (awake, Bullet would test it against every resting
        // body on it each tick from then on); the bodies it left or reached wake and meet it.
        fixedBottomDirty_ = true;
        btVector3 newMin, newMax;
        object->getCollisionShape()->getAabb(object->getWorldTransform(), newMin, newMax);
        // One box around both places: a floor moved from x 0..2 to 5..7 wakes bodies over 0..7,
        // those in between included.
        newMin.setMin(oldMin);
        newMax.setMax(oldMax);
        WakeBodiesWithin(newMin, newMax);
    }
}

void PhysicsWorld::WakeBodiesWithin(const btVector3& min, const btVector3& max) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // Standalone colliders are skipped to stay asleep, and activate() without force leaves
            // static and kinematic bodies as they are.
            if (object->getUserIndex() == BodyTag) object->activate();
            return true;
        }
    } waker;
    world_->getBroadphase()->aabbTest(min, max, waker);
}

}  // namespace Engine
