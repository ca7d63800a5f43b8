#pragma once
#include <functional>
#include <optional>

#include "engine/math/Math.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;

/// Where an instance goes and, optionally, its world pose. Without a pose the root keeps the
/// local pose of its template (relative to the parent).
struct InstantiateOptions {
    Transform* parent = nullptr;
    std::optional<Vector3> position = std::nullopt;
    std::optional<Quaternion> rotation = std::nullopt;
    /// Scene of a root instance; null means the parent's scene, else the active scene.
    Scene* scene = nullptr;
    /// Called with the new root once every field is set, before any component wakes (the DI
    /// container injects here).
    std::function<void(GameObject&)> beforeWake = nullptr;
};

}  // namespace Engine
