#pragma once
#include "engine/physics/PhysicsSettings.h"
#include "engine/resources/Asset.h"

namespace Engine {
class Log;
class Resources;
}  // namespace Engine

namespace Larkspindle {

/// How the game's physics lets go of finished bodies, a designer setting: how far below the
/// stage a fallen body drops before it leaves the simulation, and how long a body rests before
/// it sleeps.
class PhysicsSettingsAsset : public Engine::Asset {
  public:
    static constexpr const char* ResourcePath = "Settings/Physics";

    float fallDepth = Engine::PhysicsSettings{}.fallDepth;
    float sleepTime = Engine::PhysicsSettings{}.sleepTime;

    static void DescribeFields(auto& fields) {
        fields.Field("fallDepth", &PhysicsSettingsAsset::fallDepth);
        fields.Field("sleepTime", &PhysicsSettingsAsset::sleepTime);
    }

    /// The physics settings of the assets. Assets without the setting (the engine's demos) give
    /// the engine's defaults, logged; values out of range throw ResourceError.
    static Engine::PhysicsSettings Read(Engine::Resources& resources, Engine::Log& log);
};

}  // namespace Larkspindle
