#pragma once
#include <limits>

namespace Engine {

/// How a PhysicsWorld lets go of bodies that are done: those that rest, and those that fell out
/// of the world.
struct PhysicsSettings {
    /// How far below the bottom of the lowest fixed collider a dynamic body may fall before it
    /// leaves the simulation (infinity: bodies fall for ever).
    float fallDepth = std::numeric_limits<float>::infinity();
    /// Seconds a dynamic body stays under the sleeping speeds before it is put to rest; at most
    /// Bullet's own deactivation time.
    float sleepTime = 2.0f;
};

}  // namespace Engine
