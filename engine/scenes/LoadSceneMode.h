#pragma once

namespace Engine {

/// How a scene load treats the scenes already loaded.
enum class LoadSceneMode {
    /// Unloads every loaded scene (the persistent one excepted) and makes the new one active.
    Single,
    /// Adds the scene next to the loaded ones.
    Additive,
};

}  // namespace Engine
