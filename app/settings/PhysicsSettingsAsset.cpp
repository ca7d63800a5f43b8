/*
 * Converts the physics settings asset into engine settings, turning each layer's list of contacts
 * into pairs to ignore, and has the engine check the result before returning it.
 */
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
    Engine::PhysicsSettings settings{asset->fallDepth, asset->sleepTime};
    for (const LayerContacts& contacts : asset->layerContacts) {
        // An entry for layer 8 that meets all but layer 3 adds the single pair (8, 3).
        for (int other = 0; other < 32; ++other) {
            if (!contacts.meets.Contains(other)) {
                settings.ignoredLayerPairs.emplace_back(contacts.layer, other);
            }
        }
    }
    try {
        Engine::PhysicsWorld::CheckSettings(settings);
    } catch (const std::invalid_argument& error) {
        // Rethrown as a resource error so that the message names the file at fault.
        throw Engine::ResourceError(std::string(ResourcePath) + ".json: " + error.what());
    }
    return settings;
}

}  // namespace Larkspindle
