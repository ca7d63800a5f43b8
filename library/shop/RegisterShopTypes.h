#pragma once

namespace Engine {
class TypeRegistry;
}

namespace TorvaneCommon::Shop {

/// Registers the goods asset and the shop window's components for designer files.
void RegisterShopTypes(Engine::TypeRegistry& registry);

}  // namespace TorvaneCommon::Shop
