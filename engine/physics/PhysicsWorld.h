#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btTransform;
class btVector3;

namespace Engine {

class Collider;
class GameObject;
class Joint;
class Rigidbody;

/// The Bullet simulation of a Runtime. At every physics tick it moves kinematic bodies to their
/// transforms (and teleports dynamic ones that code moved), steps Bullet by exactly the tick,
/// writes dynamic bodies back to their transforms, then calls OnCollisionEnter and
/// OnTriggerEnter on the components of the objects involved.
///
/// Rules where Bullet leaves a choice:
/// - contacts need at least one dynamic body: static and kinematic bodies never touch each
///   other; a trigger reports anything with a rigid body on either side, never another trigger;
/// - a touching episode starts when two shapes come within a millimetre, or when the solver
///   pushes them apart at a point still short of that (the tick of the impact), and ends when
///   Bullet drops their last contact point; contact enter is called once per pair of bodies (or
///   body and static collider) per episode, trigger enter once per trigger and collider;
/// - sweeps report every collider the shape touches at the start with distance 0 and the sweep
///   origin as point, then the others in order of distance;
/// - calls of one tick go out in the order of the colliders' and bodies' registration (when
///   they were enabled), never in an order of memory addresses, so a seeded run replays;
/// - a dynamic body that falls the settings' fall depth below the lowest fixed collider leaves
///   the simulation where it is, at rest: it is no longer stepped, met or found by queries,
///   and comes back when code places it above that limit again or changes its settings;
/// - a dynamic body goes to sleep after the settings' sleep time under the sleeping speeds.
///
/// Its definitions are split by concern: PhysicsWorld.cpp (building the world, the tick),
/// PhysicsWorldSettings.cpp (settings, gravity, the layer matrix), PhysicsWorldBodies.cpp
/// (registration, bodies that leave the simulation), PhysicsWorldSync.cpp (bringing Bullet up
/// to date with the components), PhysicsWorldContacts.cpp (contacts and triggers) and
/// PhysicsWorldQueries.cpp (sweeps and overlaps).
class PhysicsWorld final : public RuntimeModule {
  public:
    /// How far a sweep without a distance limit looks.
    static constexpr float UnlimitedDistance = 10000.0f;
    /// Marks Bullet objects that are rigid bodies (user pointer: Rigidbody).
    static constexpr int BodyTag = 1;
    /// Marks Bullet objects of static colliders and triggers (user pointer: Collider).
    static constexpr int ColliderTag = 2;

    /// Throws std::invalid_argument for settings out of range (see CheckSettings).
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld() override;

    const PhysicsSettings& GetSettings() const { return settings_; }
    /// Throws std::invalid_argument for settings out of range (see CheckSettings). The ignored
    /// layer pairs are added to the matrix; pairs already ignored stay so.
    void SetSettings(const PhysicsSettings& settings);
    /// Throws std::invalid_argument unless the fall depth is positive, the sleep time is
    /// positive and at most Bullet's deactivation time, and the ignored pairs name layers 0-31.
    static void CheckSettings(const PhysicsSettings& settings);
    /// Height under which a dynamic body leaves the simulation (minus infinity when nothing
    /// fixed is in the world or the fall depth is infinite).
    float FallLimit();
    /// True while the body has left the simulation by falling below FallLimit.
    bool HasLeftSimulation(const Rigidbody& body) const;

    void OnPhysicsTick(float fixedDeltaTime) override;

    Vector3 GetGravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    /// Switches contacts between two layers off (or on again); both orders at once.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// True when objects of the two layers pass through each other.
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Queries leave out colliders on layers outside `mask`, triggers unless
    // `includeTriggers`, and the colliders whose hits are reported for `ignore` (the caster's
    // own object) before any shape test, so what they skip costs next to nothing.

    /// Every collider a sphere of `radius` meets moving from `origin` along `direction` for
    /// `maxDistance`, including the ones it touches at the start; see the class notes.
    std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius,
                                          const Vector3& direction, float maxDistance,
                                          LayerMask mask = LayerMask::All(),
                                          bool includeTriggers = true,
                                          const GameObject* ignore = nullptr);
    /// Like SphereCastAll for a box of `halfExtents` turned by `orientation`.
    std::vector<RaycastHit> BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                       const Vector3& direction,
                                       const Quaternion& orientation = Math::Identity(),
                                       float maxDistance = UnlimitedDistance,
                                       LayerMask mask = LayerMask::All(),
                                       bool includeTriggers = true,
                                       const GameObject* ignore = nullptr);
    /// Every collider overlapping the sphere, each once.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                         LayerMask mask = LayerMask::All(),
                                         bool includeTriggers = true,
                                         const GameObject* ignore = nullptr);

    /// The Bullet world underneath, for benchmarks that hold the game up against bare Bullet.
    btDiscreteDynamicsWorld& GetBulletWorld() { return *world_; }
    /// Steady-clock seconds spent inside Bullet's steps so far, and the steps taken (for
    /// benchmarks; nothing in the game reads them).
    double SteppingSeconds() const { return steppingSeconds_; }
    std::int64_t StepCount() const { return stepCount_; }

    /// Brings Bullet up to date with the components (new or changed colliders, bodies and
    /// joints). Queries and body operations call it; cheap when nothing changed.
    void Refresh();
    /// Moves Bullet objects whose transforms code changed since the last tick.
    void SyncTransforms();
    /// Like SyncTransforms for one body (after Refresh), so a push right after code moved it
    /// acts about where the body now is. Without `boundsNow` the body's bounds in the broad
    /// phase wait for the next step.
    void SyncBody(Rigidbody& body, bool boundsNow = true);

    // Registration, called by the physics components from OnEnable and OnDisable.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    /// A collider changed between solid and trigger, or the set of bodies changed.
    void MarkAttachmentsDirty() { attachmentsDirty_ = true; }
    /// A body's shape needs rebuilding.
    void MarkBodiesDirty() { bodiesDirty_ = true; }
    /// Re-applies a body's mass, kinematic and gravity settings.
    void ReapplySettings(Rigidbody& body);
    /// Drops a joint's constraint so it is rebuilt from the current poses.
    void ReleaseConstraint(Joint& joint);

  private:
    class Dispatcher;
    class DynamicsWorld;
    class PairFilter;
    struct EventBuffers;
    struct QueryFilter;
    /// Two registration ids, the lower first for contact pairs, the trigger's first for
    /// trigger pairs.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    void ResolveAttachments();
    void RebuildBody(Rigidbody& body);
    void RebuildStandalone(Collider& collider);
    void RemoveStandalone(Collider& collider);
    void BuildJoints();
    void ApplyPendingMoves();
    /// SyncTransforms, optionally leaving the bounds of moved bodies to the coming step.
    void SyncPoses(bool bodyBoundsNow);
    /// Wakes the resting dynamic bodies whose bounds reach into the box.
    void WakeBodiesWithin(const btVector3& min, const btVector3& max);
    /// Puts kinematic bodies that code did not move since the last tick to sleep.
    void RestStillKinematicBodies();
    void UpdateLayerBits();
    void WriteBackDynamicBodies();
    void RetireFallenBodies();
    void Retire(Rigidbody& body);
    void Restore(Rigidbody& body);
    /// Starts the sleep timer of bodies that just came under the sleeping speeds so that they
    /// sleep after the world's sleep time rather than Bullet's global one.
    void AdvanceSleepTimers(float fixedDeltaTime);
    void CollectEvents();
    void CollectContactPairs();
    void CollectTriggerPairs();
    void DeliverEvents();
    void ForgetPairsOf(std::uint64_t id);
    struct PairSide;
    /// Whether two objects may touch by what they are (solid or trigger, static, kinematic or
    /// dynamic, part of which body), whatever their layers.
    static bool KindsMeet(const PairSide& first, const PairSide& second);
    /// KindsMeet for two Bullet objects: pairs that fail it stay out of Bullet's pair cache.
    /// What it looks at changes only when an object is added to Bullet again.
    static bool CanEverCollide(const btCollisionObject& a, const btCollisionObject& b);
    /// Whether two objects touch now: their kinds meet and their layers do.
    bool ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const;
    Collider* ResolveCollider(const btCollisionObject& object, int childIndex) const;
    /// The registration id of a Bullet object's body or collider (0 for foreign objects).
    static std::uint64_t StableId(const btCollisionObject& object);
    std::vector<RaycastHit> ShapeCastAll(const btConvexShape& shape, const btTransform& start,
                                         const Vector3& direction, float maxDistance,
                                         const QueryFilter& filter);
    std::vector<std::pair<Collider*, int>> Overlaps(const btConvexShape& shape,
                                                    const btTransform& pose,
                                                    const QueryFilter& filter);

    struct BulletParts;
    std::unique_ptr<BulletParts> bullet_;
    btDiscreteDynamicsWorld* world_ = nullptr;  // owned by bullet_

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    PhysicsSettings settings_;
    float lowestFixedBottom_ = 0.0f;
    bool fixedBottomDirty_ = true;
    std::array<std::uint32_t, 32> layerCollisions_{};
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::vector<Rigidbody*> written_;  // reused by WriteBackDynamicBodies
    std::unique_ptr<EventBuffers> events_;
    std::uint64_t nextId_ = 0;
    double steppingSeconds_ = 0.0;
    std::int64_t stepCount_ = 0;
    bool attachmentsDirty_ = false;
    bool bodiesDirty_ = false;
    bool jointsDirty_ = false;
    bool inRefresh_ = false;
};

}  // namespace Engine
