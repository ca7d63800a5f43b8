#pragma once

namespace Engine {
class InstallerRegistry;
class TypeRegistry;
}  // namespace Engine

namespace Larkspindle::Showcase {

/// Registers the showcase scene's components for designer files.
void RegisterShowcaseTypes(Engine::TypeRegistry& registry);
/// Makes "ShowcaseInstaller" known to scene files.
void RegisterShowcaseInstallers(Engine::InstallerRegistry& installers);

}  // namespace Larkspindle::Showcase
