#pragma once
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/resources/Asset.h"

namespace Engine {
class Log;
class Resources;
}  // namespace Engine

namespace Larkspindle {

/// The layers one layer meets; it passes through every other.
struct LayerContacts {
    int layer = 0;
    Engine::LayerMask meets = Engine::LayerMask::All();

    static void DescribeFields(auto& fields) {
        fields.Field("layer", &LayerContacts::layer);
        fields.Field("meets", &LayerContacts::meets);
    }
};

/// How the game's physics lets go of finished bodies, a designer setting: how far below the
/// stage a fallen body drops before it leaves the simulation, how long a body rests before it
/// sleeps, and which layers meet which (a layer not listed meets every layer).
class PhysicsSettingsAsset : public Engine::Asset {
  public:
    static constexpr const char* ResourcePath = "Settings/Physics";

    float fallDepth = Engine::PhysicsSettings{}.fallDepth;
    float sleepTime = Engine::PhysicsSettings{}.sleepTime;
    std::vector<LayerContacts> layerContacts;

    static void DescribeFields(auto& fields) {
        fields.Field("fallDepth", &PhysicsSettingsAsset::fallDepth);
        fields.Field("sleepTime", &PhysicsSettingsAsset::sleepTime);
        fields.Field("layerContacts", &PhysicsSettingsAsset::layerContacts);
    }

    /// The physics settings of the assets. Assets without the setting (the engine's demos) give
    /// the engine's defaults, logged; values out of range throw ResourceError.
    static Engine::PhysicsSettings Read(Engine::Resources& resources, Engine::Log& log);
};

}  // namespace Larkspindle
