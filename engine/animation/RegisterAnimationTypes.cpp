/*
 * Ties the type names "AnimatorController" and "Animator" to their C++ classes, the first as an
 * asset, the second as a component.
 */
#include "engine/animation/RegisterAnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.RegisterAsset<AnimatorController>("AnimatorController");
    registry.RegisterComponent<Animator>("Animator");
}

}  // namespace Engine
