/*
 * Finds the settings through the caller's resources module, under the class's fixed path.
 */
#include "integration/ads/IntegrationSettings.h"

#include "engine/resources/Resources.h"

namespace Integration::Ads {

std::shared_ptr<IntegrationSettings> IntegrationSettings::Load(Engine::Resources& resources) {
    return resources.Load<IntegrationSettings>(ResourcePath);
}

}  // namespace Integration::Ads
