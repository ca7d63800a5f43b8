#pragma once

namespace Engine {
class InstallerRegistry;
class TypeRegistry;
}  // namespace Engine

namespace Larkspindle::Showcase {

/// Registers the showcase's controls of the shop, rate-us and cross-promotion modules.
void RegisterModulesShowcaseTypes(Engine::TypeRegistry& registry);
/// Makes the showcase's installers of those modules known by name.
void RegisterModulesShowcaseInstallers(Engine::InstallerRegistry& installers);

}  // namespace Larkspindle::Showcase
