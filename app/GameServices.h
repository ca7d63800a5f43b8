#pragma once
#include <filesystem>

namespace Engine {
class ProjectContext;
class Runtime;
class TypeRegistry;
}  // namespace Engine

namespace Larkspindle {

/// Registers every type the game's designer files may name: engine, library and game.
void RegisterAllTypes(Engine::TypeRegistry& registry);

/// Adds the stand-ins for the outside SDKs the game talks to (analytics, haptics), writing
/// into `dataFolder`, and points the game's haptics at the device.
void AddGameServices(Engine::Runtime& runtime, const std::filesystem::path& dataFolder);

/// Makes the game's scene installers known by the names scene files use.
void RegisterGameInstallers(Engine::ProjectContext& project);

}  // namespace Larkspindle
