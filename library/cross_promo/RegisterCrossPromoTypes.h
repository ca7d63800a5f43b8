#pragma once

namespace Engine {
class InstallerRegistry;
class TypeRegistry;
}  // namespace Engine

namespace TorvaneCommon::CrossPromo {

/// Registers the banner view and the settings asset for designer files.
void RegisterCrossPromoTypes(Engine::TypeRegistry& registry);
/// Makes `CrossPromoInstaller` known to scene files by its name.
void RegisterCrossPromoInstallers(Engine::InstallerRegistry& installers);

}  // namespace TorvaneCommon::CrossPromo
