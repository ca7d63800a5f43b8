/*
 * Enters the components that make up targets into a type registry, each under a name written out
 * as a string. One public function registers the two skittle types itself and passes the same
 * registry on to three helpers private to this source file, one each for figures, obstacles and
 * movers. The names repeat the class names but are separate literals, so renaming a class does not
 * change the name it is registered under.
 */
#include "game/targets/RegisterTargetTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/TypeRegistry.h"
#include "game/targets/enemies/Bone.h"
#include "game/targets/enemies/BoneController.h"
#include "game/targets/enemies/Enemy.h"
#include "game/targets/enemies/EnemyAnimation.h"
#include "game/targets/enemies/Equipment.h"
#include "game/targets/enemies/Ragdoll.h"
#include "game/targets/enemies/RagdollController.h"
#include "game/targets/enemies/RandomAnimation.h"
#include "game/targets/movers/AbstractObjectBehaviour.h"
#include "game/targets/movers/CircleRotationBehaviour.h"
#include "game/targets/movers/EnemyMovable.h"
#include "game/targets/movers/Move.h"
#include "game/targets/movers/PingPongBehaviour.h"
#include "game/targets/movers/Rotator.h"
#include "game/targets/obstacles/BoxCaster.h"
#include "game/targets/obstacles/LightObstacle.h"
#include "game/targets/obstacles/Obstacle.h"
#include "game/targets/obstacles/ThrowObstacle.h"
#include "game/targets/skittles/Skittle.h"
#include "game/targets/skittles/SkittlesContainer.h"

namespace Bowling {

namespace {

// Both kinds of figure are covered: Enemy, Ragdoll and Bone work together, while RagdollController
// drives BoneController limbs.
void RegisterEnemyTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<Enemy>("Enemy");
    registry.RegisterComponent<Ragdoll>("Ragdoll");
    registry.RegisterComponent<Bone>("Bone");
    registry.RegisterComponent<Equipment>("Equipment");
    registry.RegisterComponent<EnemyAnimation>("EnemyAnimation");
    registry.RegisterComponent<RandomAnimation>("RandomAnimation");
    registry.RegisterComponent<RagdollController>("RagdollController");
    registry.RegisterComponent<BoneController>("BoneController");
}

void RegisterObstacleTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<BoxCaster>("BoxCaster");
    registry.RegisterComponent<Obstacle>("Obstacle");
    registry.RegisterComponent<LightObstacle>("LightObstacle");
    registry.RegisterComponent<ThrowObstacle>("ThrowObstacle");
}

// A new mover needs its own line here and its header included above, because the template argument
// must name a declared class.
void RegisterMoverTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<EnemyMovable>("EnemyMovable");
    registry.RegisterComponent<CircleRotationBehaviour>("CircleRotationBehaviour");
    registry.RegisterComponent<PingPongBehaviour>("PingPongBehaviour");
    registry.RegisterComponent<Move>("Move");
    registry.RegisterComponent<Rotator>("Rotator");
}

}  // namespace

// The helpers sit in an unnamed namespace, so other source files can reach them only through this
// call.
void RegisterTargetTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<Skittle>("Skittle");
    registry.RegisterComponent<SkittlesContainer>("SkittlesContainer");
    RegisterEnemyTypes(registry);
    RegisterObstacleTypes(registry);
    RegisterMoverTypes(registry);
}

}  // namespace Bowling
