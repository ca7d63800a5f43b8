/*
 * Registers bodies, colliders and joints with the world, and decides when a dynamic body stops
 * being simulated or may rest. Adding a component records it and raises dirty flags for a later
 * rebuild, while removing one also cuts, right away, the pointers and remembered pairs that lead
 * to it. Within a tick RetireFallenBodies runs before Bullet's step and AdvanceSleepTimers after
 * it. A fallen body stays registered and in Bullet's world, only inert, which is how a later tick
 * can find it and bring it back.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorldBulletParts.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

// Keeps the order of the remaining items, and changes nothing when the item is not in the list.
template <class T>
void EraseOne(std::vector<T*>& items, T* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

}  // namespace

// ---- Registration ----------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& body) {
    body.world_ = this;
    // Ids start at 1, which leaves 0 for objects StableId does not know. They only count up, so a
    // component that is removed and added again moves to the end of the event order.
    body.physicsId_ = ++nextId_;
    body.shapeDirty_ = true;
    bodies_.push_back(&body);
    attachmentsDirty_ = true;
    bodiesDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    // Constraints refer to the Bullet body, so they go before it does. ReleaseConstraint leaves
    // joints_ itself unchanged, so the loop may call it.
    for (Joint* joint : joints_) {
        if (joint->constrainedOwn_ == &body || joint->constrainedOther_ == &body) {
            ReleaseConstraint(*joint);
        }
    }
    if (body.body_->isInWorld()) world_->removeRigidBody(body.body_.get());
    ForgetPairsOf(body.physicsId_);
    // Contact pairs carry the body's id but trigger pairs carry the ids of its colliders, so both
    // kinds have to be forgotten.
    for (Collider* part : body.shapeColliders_) ForgetPairsOf(part->physicsId_);
    for (Collider* collider : colliders_) {
        if (collider->attachedBody_ != &body) continue;
        // PairSide reads this pointer during collision tests, so it must not outlive the
        // registration.
        collider->attachedBody_ = nullptr;
        collider->shapeDirty_ = true;
    }
    body.shapeColliders_.clear();
    body.world_ = nullptr;
    EraseOne(bodies_, &body);
    attachmentsDirty_ = true;
    bodiesDirty_ = true;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.world_ = this;
    collider.physicsId_ = ++nextId_;
    collider.shapeDirty_ = true;
    colliders_.push_back(&collider);
    attachmentsDirty_ = true;
    bodiesDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (Rigidbody* body = collider.attachedBody_) {
        auto& parts = body->shapeColliders_;
        if (std::find(parts.begin(), parts.end(), &collider) != parts.end()) {
            // The body must not keep pointing at this shape until the rebuild.
            body->compound_->removeChildShape(collider.shape_.get());
            // The body may use this collider's shape directly instead of the compound; the
            // compound then takes its place.
            if (body->body_->getCollisionShape() == collider.shape_.get())
                body->body_->setCollisionShape(body->compound_.get());
            EraseOne(parts, &collider);
            body->shapeDirty_ = true;
        }
    }
    RemoveStandalone(collider);
    // Solid contacts of a body are stored under the body's id, so removing one of its parts does
    // not restart the body's own touching episodes.
    ForgetPairsOf(collider.physicsId_);
    collider.attachedBody_ = nullptr;
    collider.world_ = nullptr;
    EraseOne(colliders_, &collider);
    attachmentsDirty_ = true;
    bodiesDirty_ = true;
}

void PhysicsWorld::AddJoint(Joint& joint) {
    joint.world_ = this;
    joints_.push_back(&joint);
    jointsDirty_ = true;
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    ReleaseConstraint(joint);
    joint.world_ = nullptr;
    EraseOne(joints_, &joint);
}

void PhysicsWorld::ReleaseConstraint(Joint& joint) {
    if (joint.constraint_) {
        // Bullet's world holds a plain pointer to the constraint, so it is taken out before the
        // constraint is destroyed.
        world_->removeConstraint(joint.constraint_.get());
        joint.constraint_.reset();
    }
    joint.constrainedOwn_ = nullptr;
    joint.constrainedOther_ = nullptr;
    jointsDirty_ = true;
}

void PhysicsWorld::ReapplySettings(Rigidbody& body) {
    Refresh();
    btRigidBody* bullet = body.body_.get();
    if (!bullet->isInWorld()) return;
    // Bullet sorts a body into its lists, and PairFilter judges its kind, when it is added. A
    // change of mass or of the kinematic setting therefore needs a removal and a new add.
    world_->removeRigidBody(bullet);
    body.ApplyBodySettings(gravity_);
    body.PlaceAtTransform();
    // With both poses equal, Bullet does not take the jump to the new place for motion.
    bullet->setInterpolationWorldTransform(bullet->getWorldTransform());
    world_->addRigidBody(bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Adding the body again gave it a full collision mask, which undoes Retire's zero mask; the
    // joints Retire released are due for rebuilding.
    if (body.leftSimulation_) {
        body.leftSimulation_ = false;
        jointsDirty_ = true;
    }
}

// ---- Bodies that are done --------------------------------------------------------------

bool PhysicsWorld::HasLeftSimulation(const Rigidbody& body) const {
    return body.world_ == this && body.leftSimulation_;
}

// The lowest bottom is cached until fixedBottomDirty_ is set. With a lowest bottom of -2 and a
// fall depth of 50, the limit is -52.
float PhysicsWorld::FallLimit() {
    Refresh();
    constexpr float None = -std::numeric_limits<float>::infinity();
    if (fixedBottomDirty_) {
        fixedBottomDirty_ = false;
        // Stays infinite when no solid collider has a Bullet object of its own; the limit is then
        // minus infinity and no body counts as below it.
        lowestFixedBottom_ = std::numeric_limits<float>::infinity();
        for (const Collider* collider : colliders_) {
            const btCollisionObject* object = collider->ownObject_.get();
            if (!object || collider->isTrigger_) continue;
            btVector3 min, max;
            object->getCollisionShape()->getAabb(object->getWorldTransform(), min, max);
            lowestFixedBottom_ = std::min(lowestFixedBottom_, static_cast<float>(min.y()));
        }
    }
    if (!std::isfinite(lowestFixedBottom_) || !std::isfinite(settings_.fallDepth)) return None;
    return lowestFixedBottom_ - settings_.fallDepth;
}

void PhysicsWorld::RetireFallenBodies() {
    const float limit = FallLimit();
    for (Rigidbody* body : bodies_) {
        const btRigidBody* bullet = body->body_.get();
        if (body->isKinematic_ || !bullet->isInWorld()) continue;
        // Code that placed a fallen body back above the limit gets it simulated again.
        const bool below = bullet->getWorldTransform().getOrigin().y() < limit;
        // The height tested is that of the body's origin, not of its lowest point. A sleeping body
        // under the limit is not retired.
        if (body->leftSimulation_ && !below) {
            Restore(*body);
        } else if (!body->leftSimulation_ && below && bullet->isActive()) {
            Retire(*body);
        }
    }
}

void PhysicsWorld::Retire(Rigidbody& body) {
    for (Joint* joint : joints_) {
        if (joint->constrainedOwn_ == &body || joint->constrainedOther_ == &body) {
            ReleaseConstraint(*joint);
        }
    }
    btRigidBody* bullet = body.body_.get();
    bullet->setLinearVelocity(btVector3(0, 0, 0));
    bullet->setAngularVelocity(btVector3(0, 0, 0));
    bullet->clearForces();
    // Bullet counts this state as inactive, so WriteBackDynamicBodies also leaves the transform
    // alone.
    bullet->forceActivationState(DISABLE_SIMULATION);
    // Out of the broad phase too: nothing pairs with it, no query finds it.
    btBroadphaseProxy* proxy = bullet->getBroadphaseHandle();
    // The zero mask makes PairFilter refuse new pairs. It is not asked again about existing ones,
    // so those are cleaned out next.
    proxy->m_collisionFilterMask = 0;
    world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy,
                                                                            &bullet_->dispatcher);
    body.leftSimulation_ = true;
    body.preStepVelocity_ = Vector3(0.0f);
}

void PhysicsWorld::Restore(Rigidbody& body) {
    btRigidBody* bullet = body.body_.get();
    // Adding the body again creates a new broad phase proxy with a full mask.
    world_->removeRigidBody(bullet);
    world_->addRigidBody(bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Bullet's plain setter does not leave DISABLE_SIMULATION, so the state has to be forced.
    bullet->forceActivationState(ACTIVE_TAG);
    bullet->setDeactivationTime(0.0f);
    body.leftSimulation_ = false;
    jointsDirty_ = true;
}

// With Bullet's limit at 2 s, a sleep time of 0.5 s and ticks of 0.02 s, the head is 1.5 s: the
// first quiet tick raises the count from 0.02 to 1.52, and the limit is reached after 0.5 s of
// quiet in all.
void PhysicsWorld::AdvanceSleepTimers(float fixedDeltaTime) {
    // Bullet counts every body's quiet time against one global limit. A body whose count just
    // started gets the difference to the world's own sleep time ahead; any motion resets it.
    const float head = gDeactivationTime - settings_.sleepTime;
    if (head <= 0.0f) return;
    for (Rigidbody* body : bodies_) {
        btRigidBody* bullet = body->body_.get();
        if (body->isKinematic_ || bullet->getActivationState() != ACTIVE_TAG) continue;
        const float quiet = bullet->getDeactivationTime();
        // The first quiet tick counts one tick length and the second at least two, so a bound of
        // 1.5 ticks adds the head once per quiet spell and tolerates rounding.
        if (quiet > 0.0f && quiet <= fixedDeltaTime * 1.5f) {
            bullet->setDeactivationTime(quiet + head);
        }
    }
}

}  // namespace Engine
