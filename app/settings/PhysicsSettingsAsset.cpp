#include "app/settings/PhysicsSettingsAsset.h"

#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

namespace Larkspindle {

Engine::PhysicsSettings PhysicsSettingsAsset::Read(Engine::Resources& resources, Engine::Log& log) {
    if (!resources.Exists(ResourcePath)) {
        log.Info("no {}.json among the assets: physics keeps the engine's defaults", ResourcePath);
        return {};
    }
    const auto asset = resources.Load<PhysicsSettingsAsset>(ResourcePath);
    const Engine::PhysicsSettings settings{asset->fallDepth, asset->sleepTime};
    try {
        Engine::PhysicsWorld::CheckSettings(settings);
    } catch (const std::invalid_argument& error) {
        throw Engine::ResourceError(std::string(ResourcePath) + ".json: " + error.what());
    }
    return settings;
}

}  // namespace Larkspindle
