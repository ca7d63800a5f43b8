#pragma once
// The contact and trigger bookkeeping of a PhysicsWorld, for the world's own sources only.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

/// The contact and trigger bookkeeping of the ticks. Every container lives as long as the world
/// and keeps its capacity, so a tick allocates nothing once the scene has settled.
struct PhysicsWorld::EventBuffers {
    /// One contact point of one pair, as Bullet's manifolds list it.
    struct PointSeen {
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
        PairKey key;  // (trigger, other)
        float distance;
        Collider* trigger;
        Collider* other;
    };
    struct PendingContact {
        Handle<Collider> self;
        Handle<Collider> other;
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
    std::vector<PairKey> scratchPairs;
    std::vector<PairKey> restingPairs;  // touching pairs whose bodies both sleep, this tick
    // Calls of this tick. The contacts keep their point lists between ticks, so only the first
    // `contactCount` entries are this tick's.
    std::vector<PendingContact> contacts;
    size_t contactCount = 0;
    std::vector<PendingTrigger> triggers;
    std::vector<Component*> listeners;

    static bool Contains(const std::vector<PairKey>& sorted, const PairKey& key) {
        return std::binary_search(sorted.begin(), sorted.end(), key);
    }
    PendingContact& NextContact() {
        if (contactCount == contacts.size()) contacts.emplace_back();
        PendingContact& contact = contacts[contactCount++];
        contact.collision.contacts.clear();
        return contact;
    }
};

}  // namespace Engine
