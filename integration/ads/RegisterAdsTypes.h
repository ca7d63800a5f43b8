#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Integration::Ads {

/// Registers the ads module's designer asset and components.
void RegisterAdsTypes(Engine::TypeRegistry& registry);

}  // namespace Integration::Ads
