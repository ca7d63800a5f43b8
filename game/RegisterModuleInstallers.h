#pragma once

namespace Engine {
class InstallerRegistry;
}

namespace Bowling {

/// Makes the installers of the shop, rate-us and cross-promotion modules known to scene files
/// by name: the library's own and the game's that host them.
void RegisterModuleInstallers(Engine::InstallerRegistry& installers);

}  // namespace Bowling
