#pragma once

namespace Engine {

/// How a force vector passed to a rigid body changes its motion at the next physics step.
enum class ForceMode {
    /// A force in newtons: velocity changes by F / mass times the physics interval.
    Force = 0,
    /// A velocity change of F times the physics interval, whatever the mass.
    Acceleration = 5,
    /// An impulse: velocity changes by F / mass at once.
    Impulse = 1,
    /// A direct velocity change of F, whatever the mass.
    VelocityChange = 2,
};

}  // namespace Engine
