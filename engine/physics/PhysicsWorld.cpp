#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorldBulletParts.h"
#include "engine/physics/PhysicsWorldEventBuffers.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using BulletConvert::ToBullet;
using BulletConvert::ToEngine;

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

}  // namespace Engine
