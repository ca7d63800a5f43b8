#pragma once

namespace Engine {
class InstallerRegistry;
class TypeRegistry;
}  // namespace Engine

namespace TorvaneCommon::RateUs {

/// Registers the popup view and the settings assets for designer files.
void RegisterRateUsTypes(Engine::TypeRegistry& registry);
/// Makes `RateUsInstaller` known to scene files by its name.
void RegisterRateUsInstallers(Engine::InstallerRegistry& installers);

}  // namespace TorvaneCommon::RateUs
