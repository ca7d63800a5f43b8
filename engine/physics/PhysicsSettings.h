#pragma once
#include <limits>
#include <utility>
#include <vector>

namespace Engine {

/// How a PhysicsWorld lets go of bodies that are done (those that rest, and those that fell out
/// of the world), and which layers never meet.
struct PhysicsSettings {
    PhysicsSettings() = default;
    PhysicsSettings(float fallDepth, float sleepTime,
                    std::vector<std::pair<int, int>> ignoredLayerPairs = {})
        : fallDepth(fallDepth),
          sleepTime(sleepTime),
          ignoredLayerPairs(std::move(ignoredLayerPairs)) {}

    /// How far below the bottom of the lowest fixed collider a dynamic body may fall before it
    /// leaves the simulation (infinity: bodies fall for ever).
    float fallDepth = std::numeric_limits<float>::infinity();
    /// Seconds a dynamic body stays under the sleeping speeds before it is put to rest; at most
    /// Bullet's own deactivation time.
    float sleepTime = 2.0f;
    /// Pairs of layers (0-31) whose objects pass through each other, both ways, from the start;
    /// code can change the matrix later with PhysicsWorld::IgnoreLayerCollision.
    std::vector<std::pair<int, int>> ignoredLayerPairs;
};

}  // namespace Engine
