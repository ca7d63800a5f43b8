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

}  // namespace Engine
