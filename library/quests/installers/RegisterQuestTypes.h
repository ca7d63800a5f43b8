#pragma once

namespace Engine {
class InstallerRegistry;
class TypeRegistry;
}  // namespace Engine

namespace TorvaneCommon::Quest {

/// Registers the quest module's designer assets and view components for designer files.
void RegisterQuestTypes(Engine::TypeRegistry& registry);
/// Makes "QuestModuleInstaller" known to scene files.
void RegisterQuestInstallers(Engine::InstallerRegistry& installers);

}  // namespace TorvaneCommon::Quest
