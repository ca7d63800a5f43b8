/*
 * Runs the Bullet simulation for the registered bodies, colliders and joints. Adding objects only
 * raises dirty flags; Refresh then settles attachments, shapes, layer bits and joints, in that
 * order, because the later stages build on the earlier ones. A tick refreshes, copies moved
 * transforms into Bullet, steps once, writes dynamic poses back, and turns Bullet's manifolds into
 * enter events that are delivered last. Queries go through the same refresh and sync, so they see
 * transforms changed since the last tick. Bullet objects lead back to their Rigidbody or Collider
 * through the user pointer, and the user index tells which of the two it is.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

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

// Keeps layer numbers usable as shifts of a 32-bit mask: shifting by 32 or by a negative number is
// undefined in C++.
void CheckLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer must be within 0..31");
}

// The offset of the collider's centre goes in through GetWorldCenter. A Bullet pose has no scale,
// which is why RebuildStandalone hands the scale to CreateShape instead.
btTransform ColliderPose(const Collider& collider) {
    return ToBullet(collider.GetWorldCenter(), collider.GetTransform().GetRotation());
}

// Counts the ancestors: a root has depth 0, its grandchild 2. ResolveAttachments sorts the bodies
// by this number.
int HierarchyDepth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.GetParent(); t; t = t->GetParent()) ++depth;
    return depth;
}

// The remaining items keep their order, and an item that is not in the list changes nothing.
template <class T>
void EraseOne(std::vector<T*>& items, T* item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

/// Collects every convex sweep hit; keeping the closest fraction at 1 stops Bullet from
/// culling hits behind the first. `admits` decides from the broad phase which objects get a
/// shape test at all.
template <class Admits>
struct AllConvexHits : btCollisionWorld::ConvexResultCallback {
    // `childIndex` is -1 when Bullet gives no shape information; `fraction` is the share of the
    // sweep travelled, 0 at its start and 1 at its end.
    struct Hit {
        const btCollisionObject* object;
        int childIndex;
        float fraction;
        btVector3 point;
        btVector3 normal;
    };
    explicit AllConvexHits(const Admits& admits) : admits(admits) {}
    const Admits& admits;
    std::vector<Hit> hits;

    // Bullet's own filter comes first, and it is what hides retired bodies, whose filter mask
    // Retire sets to 0.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ConvexResultCallback::needsCollision(proxy) &&
               admits(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        // For a compound, Bullet puts the child's index into m_triangleIndex. Without shape
        // information, -1 stands for the whole object, which ResolveCollider maps to a body's
        // first part.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // Bullet may give the normal in the hit object's local space; its basis then turns it, so
        // that every stored normal is in world space.
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({object, child, result.m_hitFraction, result.m_hitPointLocal, normal});
        return m_closestHitFraction;
    }
};

/// Collects the objects (and compound children) a probe shape overlaps, among those `admits`
/// lets through the broad phase.
template <class Admits>
struct ProbeOverlaps : btCollisionWorld::ContactResultCallback {
    ProbeOverlaps(const btCollisionObject* probe, const Admits& admits)
        : probe(probe), admits(admits) {}
    const btCollisionObject* probe;
    const Admits& admits;
    std::vector<std::pair<const btCollisionObject*, int>> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ContactResultCallback::needsCollision(proxy) &&
               admits(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int firstIndex, const btCollisionObjectWrapper* second, int,
                             int secondIndex) override {
        // Bullet also reports points of shapes that are still slightly apart. A point at distance
        // 0.001 is dropped here, one at -0.02 counts as an overlap.
        if (point.getDistance() > 1e-5f) return 0;
        // Bullet may list the probe on either side, so the other object and its child index are
        // picked by comparing with `probe`.
        const bool probeFirst = first->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = probeFirst ? second : first;
        int index = probeFirst ? secondIndex : firstIndex;
        // A point without a child index takes the one of the wrapper, so that a hit on a compound
        // can still be traced to its part.
        if (index < 0) index = other->m_index;
        // One pair of shapes can yield several points; the duplicates stay in here and Overlaps
        // reduces them to one entry per collider.
        found.emplace_back(other->getCollisionObject(), index);
        return 0;
    }
};

}  // namespace

// Adds the world's own rules to Bullet's pair test, so a pair that ShouldCollide refuses gets no
// narrow phase test. The owner is held by reference, which works because the world itself owns the
// BulletParts this object lives in.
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
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The dispatcher needs the configuration, and `world` keeps pointers to the other
    // four, so it has to come last and go first.
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
};

/// What a query lets through: the colliders on `mask`'s layers, triggers only when asked, and
/// none whose hits go to `ignore`.
struct PhysicsWorld::QueryFilter {
    LayerMask mask;
    bool includeTriggers = true;
    const GameObject* ignore = nullptr;

    // The layer tested is that of the collider's own object, even when the hit is reported for the
    // body's object further up.
    bool Passes(const Collider& collider) const {
        if (collider.isTrigger_ && !includeTriggers) return false;
        if (!mask.Contains(collider.GetGameObject().GetLayer())) return false;
        if (!ignore) return true;
        // The same choice as Collider::GetHitObject, but read from attachedBody_, so Refresh must
        // have run before anything is filtered. For a collider on a child of a body, `ignore` has
        // to be the body's object to leave it out, not the child.
        const GameObject& hitObject = collider.attachedBody_
                                          ? collider.attachedBody_->GetGameObject()
                                          : collider.GetGameObject();
        return &hitObject != ignore;
    }
    /// Whether any collider of a Bullet object passes: the others are never shape-tested.
    bool Admits(const btCollisionObject& object) const {
        if (object.getUserIndex() == ColliderTag) {
            return Passes(*static_cast<const Collider*>(object.getUserPointer()));
        }
        if (object.getUserIndex() != BodyTag) return false;
        // One passing part lets the whole body through, so callers must check the part that was
        // hit again. With parts on layers 0 and 8 and a mask of layer 8 only, the body is tested,
        // but a hit on the layer 0 part is dropped later.
        const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
        return std::any_of(body->shapeColliders_.begin(), body->shapeColliders_.end(),
                           [this](const Collider* part) { return Passes(*part); });
    }
};

/// The contact and trigger bookkeeping of the ticks. Every container lives as long as the world
/// and keeps its capacity, so a tick allocates nothing once the scene has settled.
struct PhysicsWorld::EventBuffers {
    /// One contact point of one pair, as Bullet's manifolds list it.
    struct PointSeen {
        // Ids of the two Bullet objects, the smaller first, so a pair has one key whichever way
        // round Bullet lists it. `first` is the object with the smaller id.
        PairKey key;
        int order;  // position in the manifolds, so the points of a pair keep Bullet's order
        const btCollisionObject* first;
        const btCollisionObject* second;
        btVector3 point;
        btVector3 normalOnSecond;  // from the second object towards the first
        float distance;
        bool pushed;  // the solver pushed the bodies apart at this point
        Collider* firstCollider;
        Collider* secondCollider;
    };
    /// One point where a trigger meets another collider.
    struct TriggerSeen {
        // These are ids of the colliders, not of their bodies: two parts of one body inside a
        // trigger make two pairs, and so two sets of calls.
        PairKey key;  // (trigger, other)
        float distance;
        Collider* trigger;
        Collider* other;
    };
    // One OnCollisionEnter waiting for delivery, seen from `self`. It holds handles because an
    // earlier call of the same tick may destroy what they refer to; DeliverEvents tests them
    // before use.
    struct PendingContact {
        Handle<Collider> self;
        Handle<Collider> other;
        // The object hits are reported for, then the collider's own object if that is a different
        // one; otherwise the second handle stays empty.
        std::array<Handle<GameObject>, 2> receivers;
        Collision collision;
    };
    struct PendingTrigger {
        Handle<Collider> self;
        Handle<Collider> other;
        std::array<Handle<GameObject>, 2> receivers;
    };

    std::vector<PointSeen> points;
    std::vector<TriggerSeen> triggerPoints;
    // Pairs in touch (overlap) after the last tick, sorted.
    std::vector<PairKey> touching;
    std::vector<PairKey> overlapping;
    // Each collector clears this list, fills it with the pairs of this tick and swaps it with
    // `touching` or `overlapping`, so its content means nothing between uses.
    std::vector<PairKey> scratchPairs;
    std::vector<PairKey> restingPairs;  // touching pairs whose bodies both sleep, this tick
    // Calls of this tick. The contacts keep their point lists between ticks, so only the first
    // `contactCount` entries are this tick's.
    std::vector<PendingContact> contacts;
    size_t contactCount = 0;
    std::vector<PendingTrigger> triggers;
    std::vector<Component*> listeners;

    // A binary search: on a list that is not sorted by key it would miss pairs and start their
    // episodes again.
    static bool Contains(const std::vector<PairKey>& sorted, const PairKey& key) {
        return std::binary_search(sorted.begin(), sorted.end(), key);
    }
    // Reuses an entry of an earlier tick and clears only its point list, so the caller must set
    // all the other fields. The reference holds until the next call, which may grow the vector.
    PendingContact& NextContact() {
        if (contactCount == contacts.size()) contacts.emplace_back();
        PendingContact& contact = contacts[contactCount++];
        contact.collision.contacts.clear();
        return contact;
    }
};

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : bullet_(std::make_unique<BulletParts>(*this)), events_(std::make_unique<EventBuffers>()) {
    // All bits set means that every layer meets every layer. This has to come before SetSettings,
    // which clears the bits of the ignored pairs.
    layerCollisions_.fill(0xFFFFFFFFu);
    SetSettings(settings);
    world_ = &bullet_->world;
    world_->setGravity(ToBullet(gravity_));
    // Every move of a resting or fixed object goes through SyncTransforms, which updates its
    // bounds: Bullet need not recompute them all at every step.
    world_->setForceUpdateAllAabbs(false);
}

// Checks everything before it changes anything, so a throw leaves the old settings in place. The
// layer pairs are added to those already ignored; pairs from earlier settings stay ignored until
// IgnoreLayerCollision lets them meet again.
void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
    CheckSettings(settings);
    settings_ = settings;
    for (const auto& [layerA, layerB] : settings.ignoredLayerPairs) {
        IgnoreLayerCollision(layerA, layerB);
    }
}

void PhysicsWorld::CheckSettings(const PhysicsSettings& settings) {
    // The negated comparison refuses NaN as well as zero and negative depths; infinity passes and
    // means no limit.
    if (!(settings.fallDepth > 0.0f)) {
        throw std::invalid_argument("the fall depth must be positive");
    }
    // gDeactivationTime is Bullet's global limit. AdvanceSleepTimers can only shorten that wait,
    // so a longer sleep time could not be kept.
    if (!(settings.sleepTime > 0.0f) || settings.sleepTime > gDeactivationTime) {
        throw std::invalid_argument("the sleep time must be positive and at most " +
                                    std::to_string(gDeactivationTime) + " s");
    }
    for (const auto& [layerA, layerB] : settings.ignoredLayerPairs) {
        if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
            throw std::invalid_argument("layers are numbered 0 to 31, not " +
                                        std::to_string(layerA < 0 || layerA > 31 ? layerA : layerB));
        }
    }
}

bool PhysicsWorld::HasLeftSimulation(const Rigidbody& body) const {
    return body.world_ == this && body.leftSimulation_;
}

// Height below which dynamic bodies are retired. If the lowest fixed collider reaches down to y =
// -5 and the fall depth is 50, it is -55. Without a fixed collider, or with an infinite depth, it
// is minus infinity, and no body is below that.
float PhysicsWorld::FallLimit() {
    Refresh();
    constexpr float None = -std::numeric_limits<float>::infinity();
    // The result of the scan is kept until a standalone collider is built, removed or moved, each
    // of which sets the flag again.
    if (fixedBottomDirty_) {
        fixedBottomDirty_ = false;
        lowestFixedBottom_ = std::numeric_limits<float>::infinity();
        for (const Collider* collider : colliders_) {
            const btCollisionObject* object = collider->ownObject_.get();
            // Colliders that are part of a body have no object of their own, and triggers hold
            // nothing up, so neither counts as ground.
            if (!object || collider->isTrigger_) continue;
            btVector3 min, max;
            object->getCollisionShape()->getAabb(object->getWorldTransform(), min, max);
            lowestFixedBottom_ = std::min(lowestFixedBottom_, static_cast<float>(min.y()));
        }
    }
    if (!std::isfinite(lowestFixedBottom_) || !std::isfinite(settings_.fallDepth)) return None;
    return lowestFixedBottom_ - settings_.fallDepth;
}

// Components may outlive the world, so every link to it is cut: with world_ null, the OnDisable of
// joints and colliders does nothing. The constraints go first because they refer to the rigid
// bodies, and everything must leave Bullet's world before that is destroyed.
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
    // Bullet's own setGravity passes the new value on to active bodies only; this loop reaches the
    // sleeping ones too, without waking them.
    for (Rigidbody* body : bodies_) {
        if (body->useGravity_) body->body_->setGravity(ToBullet(gravity));
    }
}

// A set bit means that the two layers meet. Both rows are written so that the table stays
// symmetric and readers need only one of them: ignoring layers 2 and 5 clears bit 5 in row 2 and
// bit 2 in row 5.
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
    // Bodies and colliders draw from the same counter, so their ids cannot be mistaken for each
    // other in a PairKey. A body that is registered again gets a new id and starts without
    // remembered pairs.
    body.physicsId_ = ++nextId_;
    body.shapeDirty_ = true;
    bodies_.push_back(&body);
    attachmentsDirty_ = true;
    bodiesDirty_ = true;
}

// Constraints refer to the btRigidBody, so they are released before it leaves Bullet's world. The
// former parts lose their owner at once; the next Refresh gives them to a body further up or makes
// static objects of them.
void PhysicsWorld::RemoveBody(Rigidbody& body) {
    for (Joint* joint : joints_) {
        if (joint->constrainedOwn_ == &body || joint->constrainedOther_ == &body) {
            ReleaseConstraint(*joint);
        }
    }
    if (body.body_->isInWorld()) world_->removeRigidBody(body.body_.get());
    ForgetPairsOf(body.physicsId_);
    // Contact pairs are remembered under the body's id, but trigger pairs under the ids of its
    // parts. The parts stay registered with the same ids, so without this a later overlap would
    // pass for a continued one.
    for (Collider* part : body.shapeColliders_) ForgetPairsOf(part->physicsId_);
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

// No Bullet shape is made here: the next Refresh decides whether the collider joins a body or gets
// an object of its own.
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
        // An attached trigger is not among the body's parts, so it skips this block and only loses
        // its own object below.
        if (std::find(parts.begin(), parts.end(), &collider) != parts.end()) {
            // The body must not keep pointing at this shape until the rebuild.
            body->compound_->removeChildShape(collider.shape_.get());
            // The body may use this shape directly and not through its compound. Switching to the
            // compound keeps its shape pointer valid once the collider is gone.
            if (body->body_->getCollisionShape() == collider.shape_.get())
                body->body_->setCollisionShape(body->compound_.get());
            EraseOne(parts, &collider);
            body->shapeDirty_ = true;
        }
    }
    RemoveStandalone(collider);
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

// Bullet's world keeps a raw pointer to the constraint, so it is taken out there before it is
// freed. The joint stays registered, and BuildJoints makes a new constraint whose rest pose is the
// one the bodies have by then.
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
    // Bullet sorts a body into its lists and filters when it is added, so the body is taken out,
    // changed and added again.
    world_->removeRigidBody(bullet);
    body.ApplyBodySettings(gravity_);
    body.PlaceAtTransform();
    // With both poses equal, Bullet does not derive a velocity from the jump to the new place.
    bullet->setInterpolationWorldTransform(bullet->getWorldTransform());
    world_->addRigidBody(bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Adding the body again has given it a full filter mask in place of the one Retire cleared, so
    // it no longer counts as retired and its joints may be built again.
    if (body.leftSimulation_) {
        body.leftSimulation_ = false;
        jointsDirty_ = true;
    }
}

// ---- Bringing Bullet up to date ---------------------------------------------------------

void PhysicsWorld::Refresh() {
    // A call that arrives while a refresh is running returns at once instead of starting the
    // stages again, as does a call with nothing dirty.
    if (inRefresh_ || (!attachmentsDirty_ && !bodiesDirty_ && !jointsDirty_)) return;
    inRefresh_ = true;
    // This sets bodiesDirty_ itself, so a change of owners is followed by the rebuilds below in
    // the same call.
    if (attachmentsDirty_) ResolveAttachments();
    if (bodiesDirty_) {
        bodiesDirty_ = false;
        for (Rigidbody* body : bodies_) {
            if (body->shapeDirty_) RebuildBody(*body);
        }
        for (Collider* collider : colliders_) {
            // A trigger has its own Bullet object even when it is attached to a body; the solid
            // parts of a body are left to RebuildBody.
            const bool standalone = collider->isTrigger_ || !collider->attachedBody_;
            if (standalone && (collider->shapeDirty_ || !collider->ownObject_)) {
                RebuildStandalone(*collider);
            }
        }
        UpdateLayerBits();
    }
    // Comes last because the joint frames are computed from the bodies' poses, and because
    // RebuildBody has released the constraints of the bodies it rebuilt.
    if (jointsDirty_) BuildJoints();
    inRefresh_ = false;
}

void PhysicsWorld::ResolveAttachments() {
    attachmentsDirty_ = false;
    // The old part lists are set aside, filled afresh and compared at the end, so that here only
    // bodies whose parts changed are marked for a rebuild.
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
        // Climbs from the collider's own object to the root and takes the first body registered in
        // this world. Other bodies, such as disabled ones, are passed over, so a collider below
        // one joins the next body above or becomes static.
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
            // A collider that was static or a trigger until now gives up its own object; otherwise
            // it would be in Bullet twice, alone and as a part of the body.
            RemoveStandalone(*collider);
            owner->shapeColliders_.push_back(collider);
        }
    }
    for (Rigidbody* body : bodies_) {
        // The comparison includes the order, since ResolveCollider takes a part's position in this
        // list as its child index. colliders_ keeps registration order, so an unchanged set of
        // parts compares equal.
        if (previous[body] != body->shapeColliders_) body->shapeDirty_ = true;
    }
    bodiesDirty_ = true;
}

// Joint frames are relative to the centre of mass, which a new shape may move, so the body's
// constraints are released and built anew. The body leaves Bullet's world for the change, so that
// no bounds or contacts of the old shape stay behind.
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
    body.leftSimulation_ = false;
    jointsDirty_ = true;
}

void PhysicsWorld::RebuildStandalone(Collider& collider) {
    // The old object holds a raw pointer to the shape that is replaced next, so it has to go
    // first.
    RemoveStandalone(collider);
    collider.shape_ = collider.CreateShape(collider.GetWorldScale());
    collider.shapeDirty_ = false;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    // Pointer and index belong together: readers check the index before they cast the pointer.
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
    object->setWorldTransform(ColliderPose(collider));
    world_->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
    collider.ownObject_ = std::move(object);
    // Notes the transform state this pose was taken from; SyncPoses moves the object only when the
    // version differs.
    collider.syncedVersion_ = collider.GetTransform().GetHierarchyVersion();
    fixedBottomDirty_ = true;
}

// Forgetting the pairs makes a rebuilt collider start new episodes: a body that still touches it
// can get OnCollisionEnter again.
void PhysicsWorld::RemoveStandalone(Collider& collider) {
    if (!collider.ownObject_) return;
    world_->removeCollisionObject(collider.ownObject_.get());
    ForgetPairsOf(collider.physicsId_);
    collider.ownObject_.reset();
    fixedBottomDirty_ = true;
}

void PhysicsWorld::BuildJoints() {
    // Cleared before the loop, because a joint whose bodies are not ready sets it again. While one
    // is waiting, each Refresh comes back here.
    jointsDirty_ = false;
    for (Joint* joint : joints_) {
        if (joint->constraint_) continue;
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Rigidbody* other = joint->connectedBody_.Get();
        const auto ready = [this](const Rigidbody* body) {
            return body && body->world_ == this && body->body_->isInWorld() &&
                   !body->leftSimulation_;
        };
        // An empty connected body means a joint to the world, but one that is set and not ready
        // makes the joint wait; tying it to the world in the meantime would be a different joint.
        if (!ready(own) || (other && !ready(other))) {
            jointsDirty_ = true;  // try again once the bodies are simulated
            continue;
        }
        const Transform& transform = joint->GetTransform();
        const btVector3 anchor = ToBullet(transform.TransformPoint(joint->anchor_));
        Vector3 axisWorld = Math::Normalized(transform.TransformDirection(joint->axis_));
        // An axis of length zero gives no direction, so the object's right direction takes its
        // place.
        if (axisWorld == Vector3(0.0f)) axisWorld = transform.Right();
        const btVector3 x = ToBullet(axisWorld);
        btVector3 y, z;
        // Fills y and z with unit vectors that form a right-handed frame with x. How they are
        // turned about x is Bullet's choice.
        btPlaneSpace1(x, y, z);
        // btMatrix3x3 takes its values row by row, so this order puts the three axes into the
        // columns.
        const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
        const btTransform frame(basis, anchor);
        // The same world frame is expressed in the space of either body, which makes their present
        // pose the rest pose. For an unrotated body at (0, 2, 0) and an anchor at (0, 3, 0),
        // ownFrame has its origin at (0, 1, 0).
        const btTransform ownFrame = own->body_->getWorldTransform().inverse() * frame;
        const btTransform otherFrame =
            other ? other->body_->getWorldTransform().inverse() * frame : frame;
        joint->constraint_ = joint->CreateConstraint(
            *own->body_, ownFrame, other ? other->body_.get() : nullptr, otherFrame);
        // `true` turns off collisions between the two linked bodies.
        world_->addConstraint(joint->constraint_.get(), true);
        // Both bodies are noted so that RemoveBody, RebuildBody and Retire can find the
        // constraints that refer to a body.
        joint->constrainedOwn_ = own;
        joint->constrainedOther_ = other;
    }
}

// Runs at each tick as well as in Refresh, so a changed layer takes effect at the next step
// without a rebuild. A body carries the layers of all its parts: parts on layers 0 and 3 give 1 |
// 8 = 9. A body without parts uses its own object's layer.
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

// Requested moves only go into the transforms. SyncPoses, which must run afterwards, then sees a
// new version and moves the Bullet body as for any other change of a transform.
void PhysicsWorld::ApplyPendingMoves() {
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
    // WriteBackDynamicBodies stores the version after its own writes, so a pose that came from the
    // simulation is not taken for a move made by code.
    if (body.GetTransform().GetHierarchyVersion() == body.syncedVersion_) return;
    // Kinematic bodies keep their last simulated pose as the start of the move, so Bullet
    // gives them the velocity of the move; dynamic ones are teleported.
    body.PlaceAtTransform();
    if (!body.isKinematic_) {
        // Equal poses keep the teleport from counting as motion, and waking the body lets it react
        // to its new surroundings.
        bullet->setInterpolationWorldTransform(bullet->getWorldTransform());
        bullet->activate(true);
    } else if (bullet->getActivationState() == ISLAND_SLEEPING) {
        // RestStillKinematicBodies had put the body to sleep; it has to be awake for Bullet to
        // work out the velocity of this move.
        bullet->forceActivationState(DISABLE_DEACTIVATION);
    }
    if (boundsNow) world_->updateSingleAabb(bullet);
}

void PhysicsWorld::RestStillKinematicBodies() {
    for (Rigidbody* body : bodies_) {
        btRigidBody* bullet = body->body_.get();
        // Still means the same version as at the previous tick. A body moved in tick 7 has
        // differing versions and steps with the velocity of its move; if nothing moves it in tick
        // 8, they are equal and it sleeps before that step.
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
        bullet->forceActivationState(ISLAND_SLEEPING);
    }
}

// Meant for use between ticks: it also renews the bounds of moved bodies, which queries need at
// once and which no step is about to update.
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
        // The box at the old pose is taken before the move, since bodies resting there have to be
        // woken as well.
        object->getCollisionShape()->getAabb(object->getWorldTransform(), oldMin, oldMax);
        object->setWorldTransform(ColliderPose(*collider));
        world_->updateSingleAabb(object);
        collider->syncedVersion_ = version;
        // A trigger pushes nothing, so no body needs waking and the lowest ground stays as it is.
        if (collider->isTrigger_) continue;
        // The collider itself stays asleep (awake, Bullet would test it against every resting
        // body on it each tick from then on); the bodies it left or reached wake and meet it.
        fixedBottomDirty_ = true;
        btVector3 newMin, newMax;
        object->getCollisionShape()->getAabb(object->getWorldTransform(), newMin, newMax);
        // Makes one box around the old and the new place: if the collider's x range goes from 0..2
        // to 5..7, the box spans 0..7, and bodies in between wake too.
        newMin.setMin(oldMin);
        newMax.setMax(oldMax);
        WakeBodiesWithin(newMin, newMax);
    }
}

void PhysicsWorld::WakeBodiesWithin(const btVector3& min, const btVector3& max) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // Without its force argument, activate() leaves kinematic bodies as they are, and it
            // does not bring back a body in DISABLE_SIMULATION, so retired ones stay out.
            if (object->getUserIndex() == BodyTag) object->activate();
            return true;
        }
    } waker;
    world_->getBroadphase()->aabbTest(min, max, waker);
}

// ---- The physics tick -------------------------------------------------------------------

void PhysicsWorld::OnPhysicsTick(float fixedDeltaTime) {
    // The order of the steps counts: pending moves change transforms, the sync carries them to
    // Bullet, and only then can still bodies be told from moved ones. Events come at the very end,
    // so listeners see the poses after the step, and the loops over the bodies are done by the
    // time they change the scene.
    Refresh();
    ApplyPendingMoves();
    // Every body that moved is awake now, and the step renews the bounds of awake bodies.
    SyncPoses(false);
    RestStillKinematicBodies();
    UpdateLayerBits();
    RetireFallenBodies();
    // The step changes the velocities of bodies that collide, so the speeds before the impact are
    // kept for Collision::relativeVelocity.
    for (Rigidbody* body : bodies_) {
        body->preStepVelocity_ = ToEngine(body->body_->getLinearVelocity());
    }
    const auto stepStart = std::chrono::steady_clock::now();
    // With zero sub-steps, Bullet simulates exactly the given time in one step, without
    // interpolating and without carrying a remainder over.
    world_->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    steppingSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
    ++stepCount_;
    // Has to follow the step, which is what advances or resets the quiet times read there.
    AdvanceSleepTimers(fixedDeltaTime);
    for (Rigidbody* body : bodies_) {
        // A kinematic body's speed is the one of the move Bullet just made.
        if (body->isKinematic_) body->preStepVelocity_ = ToEngine(body->body_->getLinearVelocity());
    }
    WriteBackDynamicBodies();
    CollectEvents();
    DeliverEvents();
}

void PhysicsWorld::WriteBackDynamicBodies() {
    written_.clear();
    for (Rigidbody* body : bodies_) {
        const btRigidBody* bullet = body->body_.get();
        // Sleeping and retired bodies have not moved; skipping them leaves their transform
        // versions alone, so nothing further is triggered by them.
        if (body->isKinematic_ || !bullet->isInWorld() || !bullet->isActive()) continue;
        body->WritePoseToTransform();
        written_.push_back(body);
    }
    // Versions are taken after all writes: a parent's write moves its children too.
    for (Rigidbody* body : written_) {
        body->syncedVersion_ = body->GetTransform().GetHierarchyVersion();
    }
}

// ---- Bodies that are done --------------------------------------------------------------

void PhysicsWorld::RetireFallenBodies() {
    // Without a limit, nothing counts as below, so bodies retired earlier are restored.
    const float limit = FallLimit();
    for (Rigidbody* body : bodies_) {
        const btRigidBody* bullet = body->body_.get();
        if (body->isKinematic_ || !bullet->isInWorld()) continue;
        // Code that placed a fallen body back above the limit gets it simulated again.
        const bool below = bullet->getWorldTransform().getOrigin().y() < limit;
        // A retired body stays registered, and SyncPoses still carries changes of its transform
        // into Bullet, so it can be seen above the limit again. A sleeping body below the limit is
        // not retired.
        if (body->leftSimulation_ && !below) {
            Restore(*body);
        } else if (!body->leftSimulation_ && below && bullet->isActive()) {
            Retire(*body);
        }
    }
}

// The body stays in bodies_ and in Bullet's world, but without velocity, forces or simulation. Its
// joints are released and wait in BuildJoints until it is simulated again.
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
    bullet->forceActivationState(DISABLE_SIMULATION);
    // Out of the broad phase too: nothing pairs with it, no query finds it.
    btBroadphaseProxy* proxy = bullet->getBroadphaseHandle();
    // The empty mask keeps new pairs and queries away. Bullet applies it only when a pair is
    // added, so the pairs that exist already have to be removed as well.
    proxy->m_collisionFilterMask = 0;
    world_->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy,
                                                                            &bullet_->dispatcher);
    body.leftSimulation_ = true;
    body.preStepVelocity_ = Vector3(0.0f);
}

void PhysicsWorld::Restore(Rigidbody& body) {
    btRigidBody* bullet = body.body_.get();
    // Adding the body again gives it a new broad phase entry with full filters, which undoes the
    // mask cleared by Retire.
    world_->removeRigidBody(bullet);
    world_->addRigidBody(bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Forced, because the plain setActivationState does not take a body out of DISABLE_SIMULATION.
    bullet->forceActivationState(ACTIVE_TAG);
    bullet->setDeactivationTime(0.0f);
    body.leftSimulation_ = false;
    jointsDirty_ = true;
}

void PhysicsWorld::AdvanceSleepTimers(float fixedDeltaTime) {
    // Bullet counts every body's quiet time against one global limit. A body whose count just
    // started gets the difference to the world's own sleep time ahead; any motion resets it.
    const float head = gDeactivationTime - settings_.sleepTime;
    if (head <= 0.0f) return;
    for (Rigidbody* body : bodies_) {
        btRigidBody* bullet = body->body_.get();
        if (body->isKinematic_ || bullet->getActivationState() != ACTIVE_TAG) continue;
        const float quiet = bullet->getDeactivationTime();
        // After the first quiet step the count is one interval, after the second two, so 1.5
        // separates them and the head start is given once. With steps of 0.02 s, a Bullet limit of
        // 2 s and a sleep time of 0.5 s, the count jumps from 0.02 to 1.52 and reaches 2 about 24
        // steps later.
        if (quiet > 0.0f && quiet <= fixedDeltaTime * 1.5f) {
            bullet->setDeactivationTime(quiet + head);
        }
    }
}

// ---- Contacts and triggers --------------------------------------------------------------

bool PhysicsWorld::ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const {
    // What the rules need to know about either object. One without a known tag keeps the defaults
    // and, having no layer bits, meets nothing.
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
    // Two triggers do not see each other, and neither do the parts and triggers of one body. Two
    // solid objects need at least one dynamic body between them.
    if (first.trigger && second.trigger) return false;
    if (first.body && first.body == second.body) return false;
    if (first.trigger || second.trigger) {
        // A static trigger ignores static colliders, but a kinematic body inside it counts, and so
        // does a static wall reached by a trigger that is attached to a body.
        if (!first.body && !second.body) return false;
    } else if (!first.dynamic && !second.dynamic) {
        return false;
    }
    // One pair of layers that meet is enough. A body with parts on layers 0 and 3 collides if row
    // 0 or row 3 shares a bit with the layers of the other side.
    for (int layer = 0; layer < 32; ++layer) {
        if ((first.layers & (1u << layer)) && (layerCollisions_[layer] & second.layers))
            return true;
    }
    return false;
}

// Finds the collider behind a Bullet object and child index. For a body the index is a position in
// shapeColliders_; one out of range, such as -1 from a shape that is no compound, gives the first
// part. A body without parts gives null.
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

// A body answers with its own id whichever part is touched, so all its parts share one contact
// episode with another object.
std::uint64_t PhysicsWorld::StableId(const btCollisionObject& object) {
    if (object.getUserIndex() == BodyTag) {
        return static_cast<const Rigidbody*>(object.getUserPointer())->physicsId_;
    }
    if (object.getUserIndex() == ColliderTag) {
        return static_cast<const Collider*>(object.getUserPointer())->physicsId_;
    }
    return 0;
}

// Ends the episodes of an object without any call, so its next touch counts as new. The erasing
// keeps the other pairs in sorted order.
void PhysicsWorld::ForgetPairsOf(std::uint64_t id) {
    const auto involves = [id](const PairKey& key) { return key.first == id || key.second == id; };
    std::erase_if(events_->touching, involves);
    std::erase_if(events_->overlapping, involves);
}

void PhysicsWorld::CollectEvents() {
    events_->contactCount = 0;
    events_->triggers.clear();
    // Has to come first, as it also gathers the trigger points that CollectTriggerPairs works on.
    CollectContactPairs();
    CollectTriggerPairs();
}

// Gathers the manifolds' points, groups them by pair and queues a call for both sides of each pair
// that was not touching after the last tick. Points of triggers are set aside for
// CollectTriggerPairs.
void PhysicsWorld::CollectContactPairs() {
    EventBuffers& events = *events_;
    auto& points = events.points;
    auto& triggerPoints = events.triggerPoints;
    points.clear();
    triggerPoints.clear();
    events.restingPairs.clear();
    btDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        const bool triggerPair = a->hasContactResponse() == false || !b->hasContactResponse();
        const std::uint64_t idA = StableId(*a);
        const std::uint64_t idB = StableId(*b);
        // Triggers are kept awake by RebuildStandalone, so only solid pairs get here.
        if (!a->isActive() && !b->isActive()) {
            // Bullet left the manifold as it was: the pair touches exactly when it last did.
            const PairKey key = idA < idB ? PairKey{idA, idB} : PairKey{idB, idA};
            if (EventBuffers::Contains(events.touching, key)) events.restingPairs.push_back(key);
            continue;
        }
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* colliderA = ResolveCollider(*a, point.m_index0);
            Collider* colliderB = ResolveCollider(*b, point.m_index1);
            if (!colliderA || !colliderB) continue;
            if (triggerPair) {
                const bool aIsTrigger = colliderA->isTrigger_;
                Collider* trigger = aIsTrigger ? colliderA : colliderB;
                Collider* other = aIsTrigger ? colliderB : colliderA;
                triggerPoints.push_back({{trigger->physicsId_, other->physicsId_},
                                         point.getDistance(), trigger, other});
                continue;
            }
            // Points are stored as seen from the smaller id. If `a` has id 9 and `b` id 4, the key
            // is (4, 9), `b` becomes `first`, and the normal and the colliders are exchanged
            // below.
            const bool ordered = idA < idB;
            EventBuffers::PointSeen entry{ordered ? PairKey{idA, idB} : PairKey{idB, idA},
                                          static_cast<int>(points.size()),
                                          ordered ? a : b,
                                          ordered ? b : a,
                                          (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f,
                                          point.m_normalWorldOnB,
                                          point.getDistance(),
                                          point.getAppliedImpulse() > 0.0f,
                                          colliderA,
                                          colliderB};
            if (!ordered) {
                // Bullet's normal points from `b` to `a`; once the two are exchanged it has to be
                // turned to keep pointing from second to first.
                entry.normalOnSecond = -entry.normalOnSecond;
                std::swap(entry.firstCollider, entry.secondCollider);
            }
            points.push_back(entry);
        }
    }
    // Pairs in the order of their ids, each pair's points in Bullet's order.
    std::sort(points.begin(), points.end(), [](const auto& x, const auto& y) {
        return std::tie(x.key, x.order) < std::tie(y.key, y.order);
    });

    const auto velocityOf = [](const btCollisionObject& object) {
        if (object.getUserIndex() != BodyTag) return Vector3(0.0f);
        return static_cast<const Rigidbody*>(object.getUserPointer())->preStepVelocity_;
    };
    const auto receiversOf = [](Collider& collider) {
        // A collider on a child of a body reports to the body's object and to the child. If both
        // are the same object, the second handle stays empty, so that its components are not
        // called twice.
        std::array<Handle<GameObject>, 2> receivers{&collider.GetHitObject(), nullptr};
        if (&collider.GetGameObject() != receivers[0].Get())
            receivers[1] = &collider.GetGameObject();
        return receivers;
    };
    const auto fillCollision = [&](Collision& collision, auto begin, auto end, bool forFirst) {
        // The collider and body of the whole collision come from the pair's first point, while
        // each contact below names its own two colliders, since compound bodies can touch with
        // several parts.
        const EventBuffers::PointSeen& lead = *begin;
        const btCollisionObject& self = forFirst ? *lead.first : *lead.second;
        const btCollisionObject& other = forFirst ? *lead.second : *lead.first;
        Collider* otherCollider = forFirst ? lead.secondCollider : lead.firstCollider;
        collision.collider = otherCollider;
        collision.rigidbody = otherCollider->attachedBody_;
        collision.gameObject = &otherCollider->GetHitObject();
        // If the other body falls at (0, -3, 0) onto a resting receiver, the receiver gets (0, -3,
        // 0) and the falling body gets (0, 3, 0).
        collision.relativeVelocity = velocityOf(other) - velocityOf(self);
        for (auto it = begin; it != end; ++it) {
            ContactPoint contact;
            contact.point = ToEngine(it->point);
            contact.normal = ToEngine(forFirst ? it->normalOnSecond : -it->normalOnSecond);
            contact.separation = it->distance;
            contact.thisCollider = forFirst ? it->firstCollider : it->secondCollider;
            contact.otherCollider = forFirst ? it->secondCollider : it->firstCollider;
            collision.contacts.push_back(contact);
        }
    };

    auto& touchingNow = events.scratchPairs;
    touchingNow.clear();
    // After the sort the points of a pair lie side by side, so each round takes one run of equal
    // keys.
    for (auto begin = points.begin(); begin != points.end();) {
        auto end = std::find_if(begin, points.end(),
                                [&](const auto& point) { return point.key != begin->key; });
        float closest = 1e30f;
        bool pushed = false;
        for (auto it = begin; it != end; ++it) {
            closest = std::min(closest, it->distance);
            pushed = pushed || it->pushed;
        }
        // Once begun, an episode lasts as long as Bullet lists a point for the pair. A gap of 0.02
        // without a push starts no new episode but does not end a running one either, so small
        // jumps cause no repeated calls.
        const bool wasTouching = EventBuffers::Contains(events.touching, begin->key);
        // Bullet stops a body that is about to hit at a point still a little apart, in the
        // tick before the shapes meet: that push starts the episode too, so the call carries
        // the speed of the impact rather than the rest that follows it.
        if (wasTouching || closest <= TouchDistance || pushed) {
            touchingNow.push_back(begin->key);
            if (!wasTouching) {
                for (bool forFirst : {true, false}) {
                    Collider* self = forFirst ? begin->firstCollider : begin->secondCollider;
                    Collider* other = forFirst ? begin->secondCollider : begin->firstCollider;
                    EventBuffers::PendingContact& contact = events.NextContact();
                    contact.self = self;
                    contact.other = other;
                    contact.receivers = receiversOf(*self);
                    fillCollision(contact.collision, begin, end, forFirst);
                }
            }
        }
        begin = end;
    }
    // The loop leaves its pairs sorted, but the resting ones come in manifold order, and the
    // binary search in Contains needs the whole list sorted. Two objects can share more than one
    // manifold, so repeated keys are removed.
    if (!events.restingPairs.empty()) {
        touchingNow.insert(touchingNow.end(), events.restingPairs.begin(), events.restingPairs.end());
        std::sort(touchingNow.begin(), touchingNow.end());
        touchingNow.erase(std::unique(touchingNow.begin(), touchingNow.end()), touchingNow.end());
    }
    // Pairs that are missing from the new list have ended, and no call is made for that.
    events.touching.swap(touchingNow);
}

void PhysicsWorld::CollectTriggerPairs() {
    EventBuffers& events = *events_;
    auto& points = events.triggerPoints;
    std::sort(points.begin(), points.end(), [](const auto& x, const auto& y) {
        return std::tie(x.key, x.distance) < std::tie(y.key, y.distance);
    });
    const auto receiversOf = [](Collider& collider) {
        std::array<Handle<GameObject>, 2> receivers{&collider.GetHitObject(), nullptr};
        if (&collider.GetGameObject() != receivers[0].Get())
            receivers[1] = &collider.GetGameObject();
        return receivers;
    };
    auto& overlappingNow = events.scratchPairs;
    overlappingNow.clear();
    for (auto it = points.begin(); it != points.end(); ++it) {
        if (it != points.begin() && std::prev(it)->key == it->key) continue;
        // Sorted by distance within the pair: this point is the pair's closest.
        const bool wasOverlapping = EventBuffers::Contains(events.overlapping, it->key);
        // A new overlap needs shapes that really meet, at distance 0 or less. A running one goes
        // on while any point is listed, so hovering at the edge does not fire again.
        if (!wasOverlapping && it->distance > 0.0f) continue;
        overlappingNow.push_back(it->key);
        if (wasOverlapping) continue;
        // Both sides are told: the trigger's objects get the other collider, and the other's
        // objects get the trigger.
        events.triggers.push_back({it->trigger, it->other, receiversOf(*it->trigger)});
        events.triggers.push_back({it->other, it->trigger, receiversOf(*it->other)});
    }
    events.overlapping.swap(overlappingNow);
}

// Makes the queued calls, contacts before triggers. Any call may destroy or disable objects that
// later entries refer to, so handles, objects and listeners are tested right before use.
void PhysicsWorld::DeliverEvents() {
    EventBuffers& events = *events_;
    // Listeners are gathered before the calls: a call may add components to its object.
    const auto forEachListener = [&events](const std::array<Handle<GameObject>, 2>& receivers,
                                           Component::Hook hook, auto&& call) {
        for (const Handle<GameObject>& receiver : receivers) {
            GameObject* object = receiver.Get();
            if (!object || object->IsDestroyRequested()) continue;
            events.listeners.clear();
            for (const auto& component : object->GetComponents()) {
                if (component->MayHave(hook)) events.listeners.push_back(component.get());
            }
            for (Component* listener : events.listeners) {
                // Asked again for each listener, since the call before may have disabled it.
                // Destruction is deferred to the frame's end, so the gathered pointers stay valid
                // throughout.
                if (!listener->IsDestroyRequested() && listener->IsActiveAndEnabled())
                    call(*listener);
            }
        }
    };
    for (size_t i = 0; i < events.contactCount; ++i) {
        const EventBuffers::PendingContact& contact = events.contacts[i];
        if (!contact.self || !contact.other) continue;
        forEachListener(contact.receivers, Component::Hook::CollisionEnter,
                        [&](Component& listener) { listener.OnCollisionEnter(contact.collision); });
    }
    for (const EventBuffers::PendingTrigger& trigger : events.triggers) {
        if (!trigger.self || !trigger.other) continue;
        Collider& other = *trigger.other;
        forEachListener(trigger.receivers, Component::Hook::TriggerEnter,
                        [&](Component& listener) { listener.OnTriggerEnter(other); });
    }
}

// ---- Queries ----------------------------------------------------------------------------

std::vector<std::pair<Collider*, int>> PhysicsWorld::Overlaps(const btConvexShape& shape,
                                                              const btTransform& pose,
                                                              const QueryFilter& filter) {
    // The probe exists only for this call and is not added to the world. Bullet tests it against
    // the poses it holds, so callers must have refreshed and synced before.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    const auto admits = [&filter](const btCollisionObject& object) {
        return filter.Admits(object);
    };
    ProbeOverlaps overlaps(&probe, admits);
    world_->contactTest(&probe, overlaps);
    std::vector<std::pair<Collider*, int>> found;
    for (const auto& [object, index] : overlaps.found) {
        Collider* collider = ResolveCollider(*object, index);
        if (!collider || !filter.Passes(*collider)) continue;
        // A collider with many contact points gets one entry, in the order of first finds.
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
                                                   const QueryFilter& filter) {
    // Returns each collider at most once: first those the shape overlaps at the start, then those
    // met on the way, nearest first.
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
    for (const auto& [collider, index] : Overlaps(shape, start, filter)) {
        RaycastHit hit = hitFor(*collider);
        // An overlap at the start has no point of first touch, so the cast's origin and reversed
        // direction are reported in its place.
        hit.point = origin;
        hit.normal = -unit;
        hit.distance = 0.0f;
        hits.push_back(hit);
    }
    const float distance = std::min(maxDistance, UnlimitedDistance);
    // A zero direction, or a distance that is zero, negative or NaN, leaves just the overlaps at
    // the start.
    if (unit == Vector3(0.0f) || !(distance > 0.0f)) return hits;

    btTransform end = start;
    end.setOrigin(start.getOrigin() + ToBullet(unit * distance));
    const auto admits = [&filter](const btCollisionObject& object) {
        return filter.Admits(object);
    };
    AllConvexHits sweep(admits);
    world_->convexSweepTest(&shape, start, end, sweep, 0.0f);
    // Entries before this index are the start overlaps; they keep distance 0 and are left out of
    // the sort at the end.
    const size_t startTouches = hits.size();
    for (const auto& found : sweep.hits) {
        Collider* collider = ResolveCollider(*found.object, found.childIndex);
        if (!collider || !filter.Passes(*collider)) continue;
        // The fraction refers to the shortened distance: 0.25 of a 20 unit cast is 5 units.
        const float travelled = found.fraction * distance;
        auto existing = std::find_if(hits.begin(), hits.end(), [collider](const RaycastHit& hit) {
            return hit.collider == collider;
        });
        if (existing != hits.end()) {
            // Further hits on a collider replace its entry only if they are nearer, and an overlap
            // at the start is not replaced at all.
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
                                                    LayerMask mask, bool includeTriggers,
                                                    const GameObject* ignore) {
    // The lower bound turns a zero or negative radius into a tiny sphere, so such a cast acts
    // almost like a ray.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return ShapeCastAll(sphere, ToBullet(origin, Math::Identity()), direction, maxDistance,
                        {mask, includeTriggers, ignore});
}

std::vector<RaycastHit> PhysicsWorld::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                                 const Vector3& direction,
                                                 const Quaternion& orientation, float maxDistance,
                                                 LayerMask mask, bool includeTriggers,
                                                 const GameObject* ignore) {
    // Negative half extents count by their size, and a flat box gets a minimal thickness.
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
    btBoxShape box(ToBullet(half));
    // Caps the collision margin at a fifth of the smallest half extent, so that it does not
    // dominate a thin box: half extents of (1, 0.05, 1) allow at most 0.01.
    box.setMargin(std::min(box.getMargin(), std::min({half.x, half.y, half.z}) * 0.2f));
    return ShapeCastAll(box, ToBullet(center, glm::normalize(orientation)), direction, maxDistance,
                        {mask, includeTriggers, ignore});
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   LayerMask mask, bool includeTriggers,
                                                   const GameObject* ignore) {
    Refresh();
    SyncTransforms();
    btSphereShape sphere(std::max(radius, 1e-4f));
    std::vector<Collider*> found;
    // The colliders come in the order Bullet finds them, not sorted by distance.
    for (const auto& [collider, index] :
         Overlaps(sphere, ToBullet(center, Math::Identity()), {mask, includeTriggers, ignore})) {
        found.push_back(collider);
    }
    return found;
}

}  // namespace Engine
