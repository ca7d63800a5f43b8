/*
 * Answers sphere and box sweeps and sphere overlap tests against the Bullet world. The public
 * queries build a temporary Bullet shape on the stack and pack mask, trigger flag and ignored
 * object into a QueryFilter; the two sweeps share ShapeCastAll, which itself starts with Overlaps.
 * The filter runs twice: on whole Bullet objects in the broad phase, then on the collider a hit
 * resolves to, since one body can carry colliders on several layers. Pending scene changes are
 * pushed into Bullet before the search.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using BulletConvert::ToBullet;
using BulletConvert::ToEngine;

namespace {

/// Collects every convex sweep hit; keeping the closest fraction at 1 stops Bullet from
/// culling hits behind the first. `admits` decides from the broad phase which objects get a
/// shape test at all.
template <class Admits>
struct AllConvexHits : btCollisionWorld::ConvexResultCallback {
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

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ConvexResultCallback::needsCollision(proxy) &&
               admits(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // Depending on the shapes, Bullet hands over the normal in world space or in the object's
        // own; only the latter needs the object's rotation.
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
        // A positive distance is a gap: 0.01 is dropped, while -0.02 (overlapping) and exact touch
        // are kept.
        if (point.getDistance() > 1e-5f) return 0;
        // Bullet may list the pair either way round, so the side that isn't the probe has to be
        // looked up.
        const bool probeFirst = first->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = probeFirst ? second : first;
        int index = probeFirst ? secondIndex : firstIndex;
        if (index < 0) index = other->m_index;
        // One entry per contact point, so an object can appear several times; Overlaps removes the
        // repeats.
        found.emplace_back(other->getCollisionObject(), index);
        return 0;
    }
};

}  // namespace

/// What a query lets through: the colliders on `mask`'s layers, triggers only when asked, and
/// none whose hits go to `ignore`.
struct PhysicsWorld::QueryFilter {
    LayerMask mask;
    bool includeTriggers = true;
    const GameObject* ignore = nullptr;

    bool Passes(const Collider& collider) const {
        if (collider.isTrigger_ && !includeTriggers) return false;
        if (!mask.Contains(collider.GetGameObject().GetLayer())) return false;
        if (!ignore) return true;
        // A collider attached to a body counts as the body's object. Ignoring that object
        // therefore skips all colliders attached to the body, triggers included, while naming a
        // mere child object excludes nothing attached to it.
        const GameObject& hitObject = collider.attachedBody_
                                          ? collider.attachedBody_->GetGameObject()
                                          : collider.GetGameObject();
        return &hitObject != ignore;
    }
    /// Whether any collider of a Bullet object passes: the others are never shape-tested.
    bool Admits(const btCollisionObject& object) const {
        // The user index says what type the user pointer has, so it must be checked before the
        // cast.
        if (object.getUserIndex() == ColliderTag) {
            return Passes(*static_cast<const Collider*>(object.getUserPointer()));
        }
        if (object.getUserIndex() != BodyTag) return false;
        const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
        // One passing part admits the whole body, and a body without parts is never admitted.
        return std::any_of(body->shapeColliders_.begin(), body->shapeColliders_.end(),
                           [this](const Collider* part) { return Passes(*part); });
    }
};

// Returns each collider once, with the child index it was first found under. It syncs nothing
// itself: callers run Refresh and SyncTransforms first, or the test would see old poses.
std::vector<std::pair<Collider*, int>> PhysicsWorld::Overlaps(const btConvexShape& shape,
                                                              const btTransform& pose,
                                                              const QueryFilter& filter) {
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
        // Admits lets a body in if any part passes, so the part actually hit is checked again:
        // with parts on layers 1 and 2 and a mask for 2, a touch on the layer 1 part is dropped
        // here.
        if (!collider || !filter.Passes(*collider)) continue;
        const bool seen = std::any_of(found.begin(), found.end(), [collider](const auto& entry) {
            return entry.first == collider;
        });
        if (!seen) found.emplace_back(collider, index);
    }
    return found;
}

// Colliders already touched at the start come first with distance 0, then the ones the sweep
// meets, nearest first. A collider appears at most once.
std::vector<RaycastHit> PhysicsWorld::ShapeCastAll(const btConvexShape& shape,
                                                   const btTransform& start,
                                                   const Vector3& direction, float maxDistance,
                                                   const QueryFilter& filter) {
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
        // An initial overlap has no single point of impact, so the shape's origin and the reversed
        // direction are reported.
        hit.point = origin;
        hit.normal = -unit;
        hit.distance = 0.0f;
        hits.push_back(hit);
    }
    // The cap turns an infinite range into a finite one, which the end pose needs. The negated
    // test below also stops on NaN; for that, a zero or a negative range, only the start overlaps
    // are returned.
    const float distance = std::min(maxDistance, UnlimitedDistance);
    if (unit == Vector3(0.0f) || !(distance > 0.0f)) return hits;

    btTransform end = start;
    end.setOrigin(start.getOrigin() + ToBullet(unit * distance));
    const auto admits = [&filter](const btCollisionObject& object) {
        return filter.Admits(object);
    };
    AllConvexHits sweep(admits);
    world_->convexSweepTest(&shape, start, end, sweep, 0.0f);
    // Entries before this index are start overlaps; they keep distance 0 and are neither replaced
    // nor sorted.
    const size_t startTouches = hits.size();
    for (const auto& found : sweep.hits) {
        Collider* collider = ResolveCollider(*found.object, found.childIndex);
        if (!collider || !filter.Passes(*collider)) continue;
        // The fraction covers the whole sweep, so 0.25 of a distance of 8 is 2.
        const float travelled = found.fraction * distance;
        auto existing = std::find_if(hits.begin(), hits.end(), [collider](const RaycastHit& hit) {
            return hit.collider == collider;
        });
        if (existing != hits.end()) {
            // A collider can be reported more than once, and the nearest report wins. Over a
            // distance of 10, fractions 0.5 and then 0.3 leave 3.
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
    // A zero or negative radius becomes 1e-4, so the shape keeps some size.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return ShapeCastAll(sphere, ToBullet(origin, Math::Identity()), direction, maxDistance,
                        {mask, includeTriggers, ignore});
}

std::vector<RaycastHit> PhysicsWorld::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                                 const Vector3& direction,
                                                 const Quaternion& orientation, float maxDistance,
                                                 LayerMask mask, bool includeTriggers,
                                                 const GameObject* ignore) {
    // Negative extents are mirrored and flat ones thickened to 1e-4.
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
    btBoxShape box(ToBullet(half));
    // Bullet takes the margin out of the box's inner extents, so on a thin box it must stay well
    // below the smallest half extent: 0.1 allows at most 0.02.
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
    for (const auto& [collider, index] :
         Overlaps(sphere, ToBullet(center, Math::Identity()), {mask, includeTriggers, ignore})) {
        found.push_back(collider);
    }
    return found;
}

}  // namespace Engine
