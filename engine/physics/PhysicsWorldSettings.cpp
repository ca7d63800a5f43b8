/*
 * Checks and applies the world's settings, its gravity and which layers collide. SetSettings
 * validates everything before it stores anything, then feeds the ignored pairs to
 * IgnoreLayerCollision. The layer table has one row of bits per layer, where a set bit means the
 * two layers collide; both directions of a pair are written together so it stays symmetric.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <stdexcept>
#include <string>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using BulletConvert::ToBullet;

namespace {

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer must be within 0..31");
}

}  // namespace

void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
    CheckSettings(settings);
    settings_ = settings;
    for (const auto& [layerA, layerB] : settings.ignoredLayerPairs) {
        IgnoreLayerCollision(layerA, layerB);
    }
}

void PhysicsWorld::CheckSettings(const PhysicsSettings& settings) {
    // Written as a negation so that NaN is refused as well.
    if (!(settings.fallDepth > 0.0f)) {
        throw std::invalid_argument("the fall depth must be positive");
    }
    if (!(settings.sleepTime > 0.0f) || settings.sleepTime > gDeactivationTime) {
        throw std::invalid_argument("the sleep time must be positive and at most " +
                                    std::to_string(gDeactivationTime) + " s");
    }
    for (const auto& [layerA, layerB] : settings.ignoredLayerPairs) {
        if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
            // Names the first layer out of range: (3, 40) reports 40, (-1, 40) reports -1.
            throw std::invalid_argument(
                "layers are numbered 0 to 31, not " +
                std::to_string(layerA < 0 || layerA > 31 ? layerA : layerB));
        }
    }
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    // Bullet's setGravity passes over sleeping bodies, so each body that uses gravity is given the
    // new value here too; this doesn't wake them.
    for (Rigidbody* body : bodies_) {
        if (body->useGravity_) body->body_->setGravity(ToBullet(gravity));
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    const auto set = [&](int row, int column) {
        if (ignore) {
            // For layers 2 and 5 this clears bit 5 of row 2, then bit 2 of row 5.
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

}  // namespace Engine
