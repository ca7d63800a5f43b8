#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using BulletConvert::ToBullet;
using BulletConvert::ToEngine;

namespace {

// Shapes closer than this start a touching episode (Bullet keeps points a little apart).
constexpr float TouchDistance = 0.001f;
// Static colliders share the bodies' surface response.
constexpr float StaticFriction = 0.8f;
constexpr float StaticRollingFriction = 0.02f;

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer must be within 0..31");
}

btTransform ColliderPose(const Collider& collider) {
    return ToBullet(collider.GetWorldCenter(), collider.GetTransform().GetRotation());
}

int HierarchyDepth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.GetParent(); t; t = t->GetParent()) ++depth;
    return depth;
}

template <class T>
void EraseOne(std::vector<T*>& items, T* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

/// Collects every convex sweep hit; keeping the closest fraction at 1 stops Bullet from
/// culling hits behind the first.
struct AllConvexHits : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        const btCollisionObject* object;
        int childIndex;
        float fraction;
        btVector3 point;
        btVector3 normal;
    };
    std::vector<Hit> hits;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({object, child, result.m_hitFraction, result.m_hitPointLocal, normal});
        return m_closestHitFraction;
    }
};

/// Collects the objects (and compound children) a probe shape overlaps.
struct ProbeOverlaps : btCollisionWorld::ContactResultCallback {
    explicit ProbeOverlaps(const btCollisionObject* probe) : probe(probe) {}
    const btCollisionObject* probe;
    std::vector<std::pair<const btCollisionObject*, int>> found;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int firstIndex, const btCollisionObjectWrapper* second, int,
                             int secondIndex) override {
        if (point.getDistance() > 1e-5f) return 0;
        const bool probeFirst = first->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = probeFirst ? second : first;
        int index = probeFirst ? secondIndex : firstIndex;
        if (index < 0) index = other->m_index;
        found.emplace_back(other->getCollisionObject(), index);
        return 0;
    }
};

}  // namespace

class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
  public:
    Dispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& owner)
        : btCollisionDispatcher(configuration), owner_(owner) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && owner_.ShouldCollide(*a, *b);
    }

  private:
    const PhysicsWorld& owner_;
};

struct PhysicsWorld::BulletParts {
    explicit BulletParts(const PhysicsWorld& owner)
        : dispatcher(&configuration, owner),
          world(&dispatcher, &broadphase, &solver, &configuration) {}
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
};

struct PhysicsWorld::PendingContact {
    Handle<Collider> self;
    Handle<Collider> other;
    std::array<Handle<GameObject>, 2> receivers;
    Collision collision;
};

struct PhysicsWorld::PendingTrigger {
    Handle<Collider> self;
    Handle<Collider> other;
    std::array<Handle<GameObject>, 2> receivers;
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<BulletParts>(*this)) {
    world_ = &bullet_->world;
    world_->setGravity(ToBullet(gravity_));
    layerCollisions_.fill(0xFFFFFFFFu);
}

PhysicsWorld::~PhysicsWorld() {
    for (Joint* joint : joints_) {
        ReleaseConstraint(*joint);
        joint->world_ = nullptr;
    }
    for (Rigidbody* body : bodies_) {
        if (body->body_->isInWorld()) world_->removeRigidBody(body->body_.get());
        body->world_ = nullptr;
    }
    for (Collider* collider : colliders_) {
        RemoveStandalone(*collider);
        collider->world_ = nullptr;
    }
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    for (Rigidbody* body : bodies_) {
        if (body->useGravity_) body->body_->setGravity(ToBullet(gravity));
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    const auto set = [&](int row, int column) {
        if (ignore) {
            layerCollisions_[row] &= ~(1u << column);
        } else {
            layerCollisions_[row] |= 1u << column;
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return (layerCollisions_[layerA] & (1u << layerB)) == 0;
}

// ---- Registration ----------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& body) {
    body.world_ = this;
    body.shapeDirty_ = true;
    bodies_.push_back(&body);
    attachmentsDirty_ = true;
    bodiesDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    for (Joint* joint : joints_) {
        if (joint->constrainedOwn_ == &body || joint->constrainedOther_ == &body) {
            ReleaseConstraint(*joint);
        }
    }
    if (body.body_->isInWorld()) world_->removeRigidBody(body.body_.get());
    ForgetPairsOf(body.body_.get());
    for (Collider* part : body.shapeColliders_) ForgetPairsOf(part);
    for (Collider* collider : colliders_) {
        if (collider->attachedBody_ != &body) continue;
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
    collider.shapeDirty_ = true;
    colliders_.push_back(&collider);
    attachmentsDirty_ = true;
    bodiesDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (Rigidbody* body = collider.attachedBody_) {
        auto& parts = body->shapeColliders_;
        if (std::find(parts.begin(), parts.end(), &collider) != parts.end()) {
            // The compound must not keep pointing at this shape until the rebuild.
            body->compound_->removeChildShape(collider.shape_.get());
            EraseOne(parts, &collider);
            body->shapeDirty_ = true;
        }
    }
    RemoveStandalone(collider);
    ForgetPairsOf(&collider);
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
    world_->removeRigidBody(bullet);
    body.ApplyBodySettings(gravity_);
    body.PlaceAtTransform();
    bullet->setInterpolationWorldTransform(bullet->getWorldTransform());
    world_->addRigidBody(bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// ---- Bringing Bullet up to date ---------------------------------------------------------

void PhysicsWorld::Refresh() {
    if (inRefresh_ || (!attachmentsDirty_ && !bodiesDirty_ && !jointsDirty_)) return;
    inRefresh_ = true;
    if (attachmentsDirty_) ResolveAttachments();
    if (bodiesDirty_) {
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
        if (owner && !collider->isTrigger_) {
            RemoveStandalone(*collider);
            owner->shapeColliders_.push_back(collider);
        }
    }
    for (Rigidbody* body : bodies_) {
        if (previous[body] != body->shapeColliders_) body->shapeDirty_ = true;
    }
    bodiesDirty_ = true;
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    for (Joint* joint : joints_) {
        if (joint->constrainedOwn_ == &body || joint->constrainedOther_ == &body) {
            ReleaseConstraint(*joint);
        }
    }
    btRigidBody* bullet = body.body_.get();
    if (bullet->isInWorld()) world_->removeRigidBody(bullet);
    body.RebuildShape(gravity_);
    world_->addRigidBody(bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    jointsDirty_ = true;
}

void PhysicsWorld::RebuildStandalone(Collider& collider) {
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
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    object->setFriction(StaticFriction);
    object->setRollingFriction(StaticRollingFriction);
    object->setWorldTransform(ColliderPose(collider));
    world_->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
    collider.ownObject_ = std::move(object);
    collider.syncedVersion_ = collider.GetTransform().GetHierarchyVersion();
}

void PhysicsWorld::RemoveStandalone(Collider& collider) {
    if (!collider.ownObject_) return;
    world_->removeCollisionObject(collider.ownObject_.get());
    ForgetPairsOf(collider.ownObject_.get(), &collider);
    collider.ownObject_.reset();
}

void PhysicsWorld::BuildJoints() {
    jointsDirty_ = false;
    for (Joint* joint : joints_) {
        if (joint->constraint_) continue;
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Rigidbody* other = joint->connectedBody_.Get();
        const auto ready = [this](const Rigidbody* body) {
            return body && body->world_ == this && body->body_->isInWorld();
        };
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
        const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
        const btTransform frame(basis, anchor);
        const btTransform ownFrame = own->body_->getWorldTransform().inverse() * frame;
        const btTransform otherFrame =
            other ? other->body_->getWorldTransform().inverse() * frame : frame;
        joint->constraint_ = joint->CreateConstraint(
            *own->body_, ownFrame, other ? other->body_.get() : nullptr, otherFrame);
        world_->addConstraint(joint->constraint_.get(), true);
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
        body->layerBits_ = bits ? bits : 1u << body->GetGameObject().GetLayer();
    }
}

void PhysicsWorld::ApplyPendingMoves() {
    for (Rigidbody* body : bodies_) {
        Transform& transform = body->GetTransform();
        if (body->pendingPosition_) transform.SetPosition(*body->pendingPosition_);
        if (body->pendingRotation_) transform.SetRotation(*body->pendingRotation_);
        body->pendingPosition_.reset();
        body->pendingRotation_.reset();
    }
}

void PhysicsWorld::SyncTransforms() {
    Refresh();
    for (Rigidbody* body : bodies_) {
        btRigidBody* bullet = body->body_.get();
        if (!bullet->isInWorld()) continue;
        if (body->GetTransform().GetHierarchyVersion() == body->syncedVersion_) continue;
        // Kinematic bodies keep their last simulated pose as the start of the move, so
        // Bullet gives them the velocity of the move; dynamic ones are teleported.
        body->PlaceAtTransform();
        if (!body->isKinematic_) {
            bullet->setInterpolationWorldTransform(bullet->getWorldTransform());
            bullet->activate(true);
        }
        world_->updateSingleAabb(bullet);
    }
    for (Collider* collider : colliders_) {
        btCollisionObject* object = collider->ownObject_.get();
        if (!object) continue;
        const std::uint64_t version = collider->GetTransform().GetHierarchyVersion();
        if (version == collider->syncedVersion_) continue;
        object->setWorldTransform(ColliderPose(*collider));
        world_->updateSingleAabb(object);
        collider->syncedVersion_ = version;
    }
}

// ---- The physics tick -------------------------------------------------------------------

void PhysicsWorld::OnPhysicsTick(float fixedDeltaTime) {
    Refresh();
    ApplyPendingMoves();
    SyncTransforms();
    UpdateLayerBits();
    for (Rigidbody* body : bodies_) {
        body->preStepVelocity_ = ToEngine(body->body_->getLinearVelocity());
    }
    world_->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    for (Rigidbody* body : bodies_) {
        // A kinematic body's speed is the one of the move Bullet just made.
        if (body->isKinematic_) body->preStepVelocity_ = ToEngine(body->body_->getLinearVelocity());
    }
    WriteBackDynamicBodies();
    std::vector<PendingContact> contacts;
    std::vector<PendingTrigger> triggers;
    CollectEvents(contacts, triggers);
    DeliverEvents(contacts, triggers);
}

void PhysicsWorld::WriteBackDynamicBodies() {
    std::vector<Rigidbody*> written;
    for (Rigidbody* body : bodies_) {
        const btRigidBody* bullet = body->body_.get();
        if (body->isKinematic_ || !bullet->isInWorld() || !bullet->isActive()) continue;
        body->WritePoseToTransform();
        written.push_back(body);
    }
    // Versions are taken after all writes: a parent's write moves its children too.
    for (Rigidbody* body : written) {
        body->syncedVersion_ = body->GetTransform().GetHierarchyVersion();
    }
}

// ---- Contacts and triggers --------------------------------------------------------------

bool PhysicsWorld::ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const {
    struct Side {
        bool trigger = false;
        const Rigidbody* body = nullptr;
        bool dynamic = false;
        std::uint32_t layers = 0;
    };
    const auto describe = [](const btCollisionObject& object) {
        Side side;
        if (object.getUserIndex() == BodyTag) {
            const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
            side.body = body;
            side.dynamic = !body->isKinematic_;
            side.layers = body->layerBits_;
        } else if (object.getUserIndex() == ColliderTag) {
            const auto* collider = static_cast<const Collider*>(object.getUserPointer());
            side.trigger = collider->isTrigger_;
            side.body = collider->attachedBody_;
            side.layers = collider->layerBits_;
        }
        return side;
    };
    const Side first = describe(a);
    const Side second = describe(b);
    if (first.trigger && second.trigger) return false;
    if (first.body && first.body == second.body) return false;
    if (first.trigger || second.trigger) {
        if (!first.body && !second.body) return false;
    } else if (!first.dynamic && !second.dynamic) {
        return false;
    }
    for (int layer = 0; layer < 32; ++layer) {
        if ((first.layers & (1u << layer)) && (layerCollisions_[layer] & second.layers))
            return true;
    }
    return false;
}

Collider* PhysicsWorld::ResolveCollider(const btCollisionObject& object, int childIndex) const {
    if (object.getUserIndex() == ColliderTag) {
        return static_cast<Collider*>(object.getUserPointer());
    }
    if (object.getUserIndex() != BodyTag) return nullptr;
    const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
    const auto& parts = body->shapeColliders_;
    if (parts.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return parts.front();
    return parts[childIndex];
}

void PhysicsWorld::ForgetPairsOf(const void* a, const void* b) {
    const auto involves = [a, b](const PairKey& key) {
        return key.first == a || key.second == a || (b && (key.first == b || key.second == b));
    };
    std::erase_if(touching_, involves);
    std::erase_if(overlapping_, involves);
}

void PhysicsWorld::CollectEvents(std::vector<PendingContact>& contacts,
                                 std::vector<PendingTrigger>& triggers) {
    struct PointSeen {
        btVector3 point;
        btVector3 normalOnSecond;  // from the second object towards the first
        float distance;
        Collider* first;
        Collider* second;
    };
    struct PairSeen {
        const btCollisionObject* first;
        const btCollisionObject* second;
        std::vector<PointSeen> points;
        float closest = 1e30f;
    };
    std::map<PairKey, PairSeen> pairs;
    std::map<PairKey, float> triggerPairs;  // (trigger, other collider) -> closest distance

    btDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        const bool triggerPair = a->hasContactResponse() == false || !b->hasContactResponse();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* colliderA = ResolveCollider(*a, point.m_index0);
            Collider* colliderB = ResolveCollider(*b, point.m_index1);
            if (!colliderA || !colliderB) continue;
            if (triggerPair) {
                const bool aIsTrigger = colliderA->isTrigger_;
                const PairKey key =
                    aIsTrigger ? PairKey{colliderA, colliderB} : PairKey{colliderB, colliderA};
                auto [it, added] = triggerPairs.emplace(key, point.getDistance());
                if (!added) it->second = std::min(it->second, point.getDistance());
                continue;
            }
            const bool ordered = a < b;
            const PairKey key = ordered ? PairKey{a, b} : PairKey{b, a};
            PairSeen& seen = pairs[key];
            seen.first = ordered ? a : b;
            seen.second = ordered ? b : a;
            const btVector3 middle =
                (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            PointSeen entry{middle, point.m_normalWorldOnB, point.getDistance(), colliderA,
                            colliderB};
            if (!ordered) {
                entry.normalOnSecond = -entry.normalOnSecond;
                std::swap(entry.first, entry.second);
            }
            seen.points.push_back(entry);
            seen.closest = std::min(seen.closest, point.getDistance());
        }
    }

    const auto velocityOf = [](const btCollisionObject& object) {
        if (object.getUserIndex() != BodyTag) return Vector3(0.0f);
        return static_cast<const Rigidbody*>(object.getUserPointer())->preStepVelocity_;
    };
    const auto receiversOf = [](Collider& collider) {
        std::array<Handle<GameObject>, 2> receivers{&collider.GetHitObject(), nullptr};
        if (&collider.GetGameObject() != receivers[0].Get())
            receivers[1] = &collider.GetGameObject();
        return receivers;
    };
    const auto makeCollision = [&](const PairSeen& seen, bool forFirst) {
        const btCollisionObject& self = forFirst ? *seen.first : *seen.second;
        const btCollisionObject& other = forFirst ? *seen.second : *seen.first;
        const PointSeen& lead = seen.points.front();
        Collider* otherCollider = forFirst ? lead.second : lead.first;
        Collision collision;
        collision.collider = otherCollider;
        collision.rigidbody = otherCollider->attachedBody_;
        collision.gameObject = &otherCollider->GetHitObject();
        collision.relativeVelocity = velocityOf(other) - velocityOf(self);
        for (const PointSeen& point : seen.points) {
            ContactPoint contact;
            contact.point = ToEngine(point.point);
            contact.normal = ToEngine(forFirst ? point.normalOnSecond : -point.normalOnSecond);
            contact.separation = point.distance;
            contact.thisCollider = forFirst ? point.first : point.second;
            contact.otherCollider = forFirst ? point.second : point.first;
            collision.contacts.push_back(contact);
        }
        return collision;
    };

    std::set<PairKey> touchingNow;
    for (const auto& [key, seen] : pairs) {
        const bool wasTouching = touching_.count(key) > 0;
        if (!wasTouching && seen.closest > TouchDistance) continue;
        touchingNow.insert(key);
        if (wasTouching) continue;
        for (bool forFirst : {true, false}) {
            const PointSeen& lead = seen.points.front();
            Collider* self = forFirst ? lead.first : lead.second;
            Collider* other = forFirst ? lead.second : lead.first;
            contacts.push_back(
                PendingContact{self, other, receiversOf(*self), makeCollision(seen, forFirst)});
        }
    }
    touching_ = std::move(touchingNow);

    std::set<PairKey> overlappingNow;
    for (const auto& [key, closest] : triggerPairs) {
        const bool wasOverlapping = overlapping_.count(key) > 0;
        if (!wasOverlapping && closest > 0.0f) continue;
        overlappingNow.insert(key);
        if (wasOverlapping) continue;
        auto* trigger = static_cast<Collider*>(const_cast<void*>(key.first));
        auto* other = static_cast<Collider*>(const_cast<void*>(key.second));
        triggers.push_back(PendingTrigger{trigger, other, receiversOf(*trigger)});
        triggers.push_back(PendingTrigger{other, trigger, receiversOf(*other)});
    }
    overlapping_ = std::move(overlappingNow);
}

void PhysicsWorld::DeliverEvents(const std::vector<PendingContact>& contacts,
                                 const std::vector<PendingTrigger>& triggers) {
    const auto forEachListener = [](const std::array<Handle<GameObject>, 2>& receivers,
                                    auto&& call) {
        for (const Handle<GameObject>& receiver : receivers) {
            GameObject* object = receiver.Get();
            if (!object || object->IsDestroyRequested()) continue;
            std::vector<Component*> listeners;
            for (const auto& component : object->GetComponents())
                listeners.push_back(component.get());
            for (Component* listener : listeners) {
                if (!listener->IsDestroyRequested() && listener->IsActiveAndEnabled())
                    call(*listener);
            }
        }
    };
    for (const PendingContact& contact : contacts) {
        if (!contact.self || !contact.other) continue;
        forEachListener(contact.receivers,
                        [&](Component& listener) { listener.OnCollisionEnter(contact.collision); });
    }
    for (const PendingTrigger& trigger : triggers) {
        if (!trigger.self || !trigger.other) continue;
        Collider& other = *trigger.other;
        forEachListener(trigger.receivers,
                        [&](Component& listener) { listener.OnTriggerEnter(other); });
    }
}

// ---- Queries ----------------------------------------------------------------------------

bool PhysicsWorld::PassesQuery(const Collider& collider, LayerMask mask,
                               bool includeTriggers) const {
    if (collider.isTrigger_ && !includeTriggers) return false;
    return mask.Contains(collider.GetGameObject().GetLayer());
}

std::vector<std::pair<Collider*, int>> PhysicsWorld::Overlaps(const btConvexShape& shape,
                                                              const btTransform& pose,
                                                              LayerMask mask,
                                                              bool includeTriggers) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    ProbeOverlaps overlaps(&probe);
    world_->contactTest(&probe, overlaps);
    std::vector<std::pair<Collider*, int>> found;
    for (const auto& [object, index] : overlaps.found) {
        Collider* collider = ResolveCollider(*object, index);
        if (!collider || !PassesQuery(*collider, mask, includeTriggers)) continue;
        const bool seen = std::any_of(found.begin(), found.end(), [collider](const auto& entry) {
            return entry.first == collider;
        });
        if (!seen) found.emplace_back(collider, index);
    }
    return found;
}

std::vector<RaycastHit> PhysicsWorld::ShapeCastAll(const btConvexShape& shape,
                                                   const btTransform& start,
                                                   const Vector3& direction, float maxDistance,
                                                   LayerMask mask, bool includeTriggers) {
    Refresh();
    SyncTransforms();
    const Vector3 origin = ToEngine(start.getOrigin());
    const Vector3 unit = Math::Normalized(direction);
    std::vector<RaycastHit> hits;
    const auto hitFor = [](Collider& collider) {
        RaycastHit hit;
        hit.collider = &collider;
        hit.rigidbody = collider.attachedBody_;
        hit.gameObject = &collider.GetHitObject();
        return hit;
    };
    for (const auto& [collider, index] : Overlaps(shape, start, mask, includeTriggers)) {
        RaycastHit hit = hitFor(*collider);
        hit.point = origin;
        hit.normal = -unit;
        hit.distance = 0.0f;
        hits.push_back(hit);
    }
    const float distance = std::min(maxDistance, UnlimitedDistance);
    if (unit == Vector3(0.0f) || !(distance > 0.0f)) return hits;

    btTransform end = start;
    end.setOrigin(start.getOrigin() + ToBullet(unit * distance));
    AllConvexHits sweep;
    world_->convexSweepTest(&shape, start, end, sweep, 0.0f);
    const size_t startTouches = hits.size();
    for (const AllConvexHits::Hit& found : sweep.hits) {
        Collider* collider = ResolveCollider(*found.object, found.childIndex);
        if (!collider || !PassesQuery(*collider, mask, includeTriggers)) continue;
        const float travelled = found.fraction * distance;
        auto existing = std::find_if(hits.begin(), hits.end(), [collider](const RaycastHit& hit) {
            return hit.collider == collider;
        });
        if (existing != hits.end()) {
            if (existing - hits.begin() >= static_cast<long>(startTouches) &&
                travelled < existing->distance) {
                existing->distance = travelled;
                existing->point = ToEngine(found.point);
                existing->normal = ToEngine(found.normal);
            }
            continue;
        }
        RaycastHit hit = hitFor(*collider);
        hit.point = ToEngine(found.point);
        hit.normal = ToEngine(found.normal);
        hit.distance = travelled;
        hits.push_back(hit);
    }
    std::stable_sort(
        hits.begin() + static_cast<long>(startTouches), hits.end(),
        [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    LayerMask mask, bool includeTriggers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return ShapeCastAll(sphere, ToBullet(origin, Math::Identity()), direction, maxDistance, mask,
                        includeTriggers);
}

std::vector<RaycastHit> PhysicsWorld::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                                 const Vector3& direction,
                                                 const Quaternion& orientation, float maxDistance,
                                                 LayerMask mask, bool includeTriggers) {
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
    btBoxShape box(ToBullet(half));
    box.setMargin(std::min(box.getMargin(), std::min({half.x, half.y, half.z}) * 0.2f));
    return ShapeCastAll(box, ToBullet(center, glm::normalize(orientation)), direction, maxDistance,
                        mask, includeTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   LayerMask mask, bool includeTriggers) {
    Refresh();
    SyncTransforms();
    btSphereShape sphere(std::max(radius, 1e-4f));
    std::vector<Collider*> found;
    for (const auto& [collider, index] :
         Overlaps(sphere, ToBullet(center, Math::Identity()), mask, includeTriggers)) {
        found.push_back(collider);
    }
    return found;
}

}  // namespace Engine
