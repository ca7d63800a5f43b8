#pragma once
// The Bullet objects a PhysicsWorld owns, for the world's own sources only.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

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

/// Keeps pairs that can never touch (two bodies neither of which is dynamic, a trigger and a
/// collider without a body) out of Bullet's pair cache, so that the step does not visit them
/// every tick only to skip them. Layers are left to the dispatcher: they may change at any
/// tick, while what CanEverCollide reads changes only when an object is added to Bullet again.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Bullet's own group and mask test, which a filter replaces (a retired body's mask is 0).
        const bool masks = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                           (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
        return masks && CanEverCollide(*static_cast<const btCollisionObject*>(a->m_clientObject),
                                       *static_cast<const btCollisionObject*>(b->m_clientObject));
    }
};

/// Bullet's world, but for what a sleeping body costs: Bullet damps every dynamic body and
/// predicts its next pose at every step, asleep or not. A sleeping body rests with zero
/// velocity, and its predicted pose is read only after the step that wakes it has written it
/// anew, so the sleeping ones are passed over.
class PhysicsWorld::DynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  protected:
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
};

struct PhysicsWorld::BulletParts {
    explicit BulletParts(const PhysicsWorld& owner)
        : dispatcher(&configuration, owner),
          world(&dispatcher, &broadphase, &solver, &configuration) {
        world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    }
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter pairFilter;
    DynamicsWorld world;
};

}  // namespace Engine
