/*
 * Fills a TypeRegistry with the concrete physics components, each under its own string name.
 */
#include "engine/physics/RegisterPhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/TypeRegistry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // The strings are independent of the C++ names: renaming a class leaves designer files alone,
    // while changing a string breaks the files that use it.
    registry.RegisterComponent<Rigidbody>("Rigidbody");
    registry.RegisterComponent<SphereCollider>("SphereCollider");
    registry.RegisterComponent<BoxCollider>("BoxCollider");
    registry.RegisterComponent<CapsuleCollider>("CapsuleCollider");
    registry.RegisterComponent<ConeTwistJoint>("ConeTwistJoint");
    registry.RegisterComponent<HingeJoint>("HingeJoint");
}

}  // namespace Engine
