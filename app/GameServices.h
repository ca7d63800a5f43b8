#pragma once
#include <filesystem>
#include <string>

namespace Engine {
class ProjectContext;
class Runtime;
class TypeRegistry;
}  // namespace Engine

namespace Larkspindle {

/// Registers every type the game's designer files may name: engine, library and game.
void RegisterAllTypes(Engine::TypeRegistry& registry);

/// How the outside services behave in this run.
struct GameServiceOptions {
    /// Test-ad network mode ("fill", "nofill", "fail", "late"); empty: its settings' mode.
    std::string ads;
    /// No window: nobody can press an ad's close button, so ads close themselves.
    bool headless = true;
    /// Remote settings document (an address or a file); empty: the address in the settings,
    /// which only a run with a window fetches (a headless run asks no outside host by itself).
    std::string remoteSettings;
    /// Testers' mode whatever the application settings say (tests of the testers' tools).
    bool testers = false;
};

/// Adds the stand-ins for the outside SDKs the game talks to (analytics, attribution, ad
/// mediation, haptics), writing into `dataFolder`, points the game's haptics at the device,
/// and adds the remote settings service (which uses the web client when the runtime has one).
void AddGameServices(Engine::Runtime& runtime, const std::filesystem::path& dataFolder,
                     const GameServiceOptions& options = {});

/// Runs the integrations' start-up once the first scene has loaded (the scene manager must be
/// added already).
void StartIntegrationsAfterFirstScene(Engine::Runtime& runtime);

/// Makes the game's installers known by the names scene and project files use.
void RegisterGameInstallers(Engine::ProjectContext& project);

}  // namespace Larkspindle
