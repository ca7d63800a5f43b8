/*
 * Decides which Bullet objects may touch, and turns the contact points left by a step into one
 * enter event for each side of a new pair. The pair rules serve Bullet's broad phase and
 * dispatcher through PairFilter and Dispatcher. After the step, CollectEvents sorts the points by
 * registration ids and compares the pairs with those remembered from the tick before; touching and
 * overlapping in events_ carry that memory. DeliverEvents runs last, so the calls into components
 * start only when both memories are up to date.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldBulletParts.h"
#include "engine/physics/PhysicsWorldEventBuffers.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using BulletConvert::ToEngine;

namespace {

// Shapes closer than this start a touching episode (Bullet keeps points a little apart).
constexpr float TouchDistance = 0.001f;

}  // namespace

// One side of a pair as the contact rules see it.
struct PhysicsWorld::PairSide {
    bool trigger = false;
    // For a collider's own object this is the body it is attached to, or null when it has none.
    const Rigidbody* body = nullptr;
    // Stays false for a collider's own object, even when it is attached to a dynamic body.
    bool dynamic = false;
    // One bit per layer; a body can have several set.
    std::uint32_t layers = 0;

    // An object with neither tag keeps the defaults, and with no layer bits ShouldCollide refuses
    // it.
    explicit PairSide(const btCollisionObject& object) {
        if (object.getUserIndex() == BodyTag) {
            const auto* owner = static_cast<const Rigidbody*>(object.getUserPointer());
            body = owner;
            dynamic = !owner->isKinematic_;
            layers = owner->layerBits_;
        } else if (object.getUserIndex() == ColliderTag) {
            const auto* collider = static_cast<const Collider*>(object.getUserPointer());
            trigger = collider->isTrigger_;
            body = collider->attachedBody_;
            layers = collider->layerBits_;
        }
    }
};

bool PhysicsWorld::KindsMeet(const PairSide& first, const PairSide& second) {
    if (first.trigger && second.trigger) return false;
    // Keeps a trigger from meeting the body it is attached to. The null test matters: two
    // colliders without a body are not parts of the same one.
    if (first.body && first.body == second.body) return false;
    // A kinematic body is enough to set off a trigger, whereas two solids need a dynamic one.
    if (first.trigger || second.trigger) return first.body || second.body;
    return first.dynamic || second.dynamic;
}

bool PhysicsWorld::CanEverCollide(const btCollisionObject& a, const btCollisionObject& b) {
    return KindsMeet(PairSide(a), PairSide(b));
}

bool PhysicsWorld::ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const {
    const PairSide first(a);
    const PairSide second(b);
    if (!KindsMeet(first, second)) return false;
    // Most objects are on one layer: only the layers they are on are looked up.
    for (std::uint32_t bits = first.layers; bits != 0; bits &= bits - 1) {
        // Each round reads the lowest set bit and the loop header then clears it, so layers 0 and
        // 2 (bits 101) look up rows 0 and 2. One allowed combination lets the whole objects meet.
        // Looking up the first object's rows is enough because the matrix is kept the same in both
        // orders.
        if (layerCollisions_[std::countr_zero(bits)] & second.layers) return true;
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
    // Bullet gives -1 for a shape that is not part of a compound, as when a body uses its single
    // shape directly; the first part then stands for the body.
    if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return parts.front();
    return parts[childIndex];
}

std::uint64_t PhysicsWorld::StableId(const btCollisionObject& object) {
    if (object.getUserIndex() == BodyTag) {
        return static_cast<const Rigidbody*>(object.getUserPointer())->physicsId_;
    }
    if (object.getUserIndex() == ColliderTag) {
        return static_cast<const Collider*>(object.getUserPointer())->physicsId_;
    }
    return 0;
}

// Run when a component is removed, so that its pairs do not linger as touching. Erasing keeps the
// remaining pairs in order.
void PhysicsWorld::ForgetPairsOf(std::uint64_t id) {
    const auto involves = [id](const PairKey& key) { return key.first == id || key.second == id; };
    std::erase_if(events_->touching, involves);
    std::erase_if(events_->overlapping, involves);
}

void PhysicsWorld::CollectEvents() {
    // Only the count is reset here: DeliverEvents reads no further than contactCount, so older
    // entries beyond it do no harm.
    events_->contactCount = 0;
    events_->triggers.clear();
    // Has to come first: its pass over the manifolds also gathers the trigger points that
    // CollectTriggerPairs works on.
    CollectContactPairs();
    CollectTriggerPairs();
}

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
        // A manifold can exist without points while only the bounds of its objects overlap.
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        const bool triggerPair = a->hasContactResponse() == false || !b->hasContactResponse();
        const std::uint64_t idA = StableId(*a);
        const std::uint64_t idB = StableId(*b);
        if (!a->isActive() && !b->isActive()) {
            // Bullet left the manifold as it was: the pair touches exactly when it last did.
            const PairKey key = idA < idB ? PairKey{idA, idB} : PairKey{idB, idA};
            // A pair that was merely near when it came to rest is not in touching, so it stays out
            // and starts no episode while both sides are inactive.
            if (EventBuffers::Contains(events.touching, key)) events.restingPairs.push_back(key);
            continue;
        }
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* colliderA = ResolveCollider(*a, point.m_index0);
            Collider* colliderB = ResolveCollider(*b, point.m_index1);
            if (!colliderA || !colliderB) continue;
            if (triggerPair) {
                // KindsMeet refuses two triggers, so exactly one side is the trigger. Its id goes
                // first in the key: trigger 7 and collider 3 give {7, 3}, whichever of them Bullet
                // lists as A.
                const bool aIsTrigger = colliderA->isTrigger_;
                Collider* trigger = aIsTrigger ? colliderA : colliderB;
                Collider* other = aIsTrigger ? colliderB : colliderA;
                triggerPoints.push_back({{trigger->physicsId_, other->physicsId_},
                                         point.getDistance(),
                                         trigger,
                                         other});
                continue;
            }
            // Bullet may list the two objects either way round. Putting the lower id first gives a
            // pair the same key at every tick, which the comparison with the last tick depends on.
            const bool ordered = idA < idB;
            EventBuffers::PointSeen entry{
                ordered ? PairKey{idA, idB} : PairKey{idB, idA},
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
                // Bullet's normal lies on B and points towards A. With ids 9 for A and 4 for B the
                // key is {4, 9} and A becomes the second side, so the normal is turned round and
                // the colliders change places.
                entry.normalOnSecond = -entry.normalOnSecond;
                std::swap(entry.firstCollider, entry.secondCollider);
            }
            points.push_back(entry);
        }
    }
    // Pairs in the order of their ids, each pair's points in Bullet's order.
    std::sort(points.begin(), points.end(), [](const auto& x, const auto& y) {
        // std::sort does not keep equal items in order; the running number in order breaks the
        // ties, so the result is fully determined.
        return std::tie(x.key, x.order) < std::tie(y.key, y.order);
    });

    // Takes the speed from before the step, because the step has already stopped or deflected the
    // body. Objects that are not bodies count as standing still.
    const auto velocityOf = [](const btCollisionObject& object) {
        if (object.getUserIndex() != BodyTag) return Vector3(0.0f);
        return static_cast<const Rigidbody*>(object.getUserPointer())->preStepVelocity_;
    };
    const auto receiversOf = [](Collider& collider) {
        // The second place is filled only when the collider sits on a different object than the
        // one reported as hit, so no object is called twice for one event.
        std::array<Handle<GameObject>, 2> receivers{&collider.GetHitObject(), nullptr};
        if (&collider.GetGameObject() != receivers[0].Get())
            receivers[1] = &collider.GetGameObject();
        return receivers;
    };
    const auto fillCollision = [&](Collision& collision, auto begin, auto end, bool forFirst) {
        // The pair's first point names the collider and body reported for the whole collision;
        // each contact below still names its own two colliders.
        const EventBuffers::PointSeen& lead = *begin;
        const btCollisionObject& self = forFirst ? *lead.first : *lead.second;
        const btCollisionObject& other = forFirst ? *lead.second : *lead.first;
        Collider* otherCollider = forFirst ? lead.secondCollider : lead.firstCollider;
        collision.collider = otherCollider;
        collision.rigidbody = otherCollider->attachedBody_;
        collision.gameObject = &otherCollider->GetHitObject();
        // Velocity of the other side as seen from this one. A ball falling at -5 onto a fixed
        // floor gets +5 in its own call, and the floor's call gets -5.
        collision.relativeVelocity = velocityOf(other) - velocityOf(self);
        for (auto it = begin; it != end; ++it) {
            ContactPoint contact;
            contact.point = ToEngine(it->point);
            // Either way the normal points from the other object towards the one being called.
            contact.normal = ToEngine(forFirst ? it->normalOnSecond : -it->normalOnSecond);
            contact.separation = it->distance;
            contact.thisCollider = forFirst ? it->firstCollider : it->secondCollider;
            contact.otherCollider = forFirst ? it->secondCollider : it->firstCollider;
            collision.contacts.push_back(contact);
        }
    };

    auto& touchingNow = events.scratchPairs;
    touchingNow.clear();
    for (auto begin = points.begin(); begin != points.end();) {
        // The points are sorted by key, so a pair's points lie next to each other and touchingNow
        // comes out sorted as well.
        auto end = std::find_if(begin, points.end(),
                                [&](const auto& point) { return point.key != begin->key; });
        float closest = 1e30f;
        bool pushed = false;
        for (auto it = begin; it != end; ++it) {
            // Distances are negative where shapes overlap, so the smallest is the deepest point.
            closest = std::min(closest, it->distance);
            pushed = pushed || it->pushed;
        }
        const bool wasTouching = EventBuffers::Contains(events.touching, begin->key);
        // Bullet stops a body that is about to hit at a point still a little apart, in the
        // tick before the shapes meet: that push starts the episode too, so the call carries
        // the speed of the impact rather than the rest that follows it.
        if (wasTouching || closest <= TouchDistance || pushed) {
            // A pair already touching stays in as long as it has any point, even one 0.01 apart.
            // Only the start needs the millimetre or a push, so a small bounce does not bring a
            // second enter call.
            touchingNow.push_back(begin->key);
            if (!wasTouching) {
                // Queues one event per side, the side with the lower id first.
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
    if (!events.restingPairs.empty()) {
        // Resting pairs were added in manifold order, and a pair with several manifolds can appear
        // more than once, hence the sort and the removal of duplicates.
        touchingNow.insert(touchingNow.end(), events.restingPairs.begin(),
                           events.restingPairs.end());
        std::sort(touchingNow.begin(), touchingNow.end());
        touchingNow.erase(std::unique(touchingNow.begin(), touchingNow.end()), touchingNow.end());
    }
    // Pairs without points are missing from the new list, which ends their episode. The old list
    // becomes the scratch buffer, so its memory is used again.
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
        // Only the first point of each pair counts; the others are skipped.
        if (it != points.begin() && std::prev(it)->key == it->key) continue;
        // Sorted by distance within the pair: this point is the pair's closest.
        const bool wasOverlapping = EventBuffers::Contains(events.overlapping, it->key);
        // An overlap starts only when the shapes really meet, at distance 0 or less, with no
        // millimetre allowed as for solids. Once started, it lasts while Bullet keeps any point
        // for the pair.
        if (!wasOverlapping && it->distance > 0.0f) continue;
        overlappingNow.push_back(it->key);
        if (wasOverlapping) continue;
        // Both sides are told: the trigger's objects receive the other collider, and the other's
        // objects receive the trigger.
        events.triggers.push_back({it->trigger, it->other, receiversOf(*it->trigger)});
        events.triggers.push_back({it->other, it->trigger, receiversOf(*it->other)});
    }
    events.overlapping.swap(overlappingNow);
}

// Contact events go out before trigger events. A call may remove bodies or colliders, which edits
// touching and overlapping; neither list is being walked here.
void PhysicsWorld::DeliverEvents() {
    EventBuffers& events = *events_;
    // Listeners are gathered before the calls: a call may add components to its object.
    const auto forEachListener = [&events](const std::array<Handle<GameObject>, 2>& receivers,
                                           Component::Hook hook, auto&& call) {
        for (const Handle<GameObject>& receiver : receivers) {
            GameObject* object = receiver.Get();
            // Tested for each event, since an earlier call may have destroyed the object or asked
            // for its destruction.
            if (!object || object->IsDestroyRequested()) continue;
            events.listeners.clear();
            for (const auto& component : object->GetComponents()) {
                // Components that cannot have the hook are left out early, which spares them the
                // checks and the call.
                if (component->MayHave(hook)) events.listeners.push_back(component.get());
            }
            for (Component* listener : events.listeners) {
                // Tested again just before each call, because a listener called earlier may have
                // disabled or destroyed this one.
                if (!listener->IsDestroyRequested() && listener->IsActiveAndEnabled())
                    call(*listener);
            }
        }
    };
    // Runs to contactCount rather than to the size of contacts, which may hold entries from
    // earlier ticks.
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

}  // namespace Engine
