#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InstallerRegistry.h"

namespace Engine {

class Runtime;

/// The project-wide DI context: one container for the whole run, parent of every scene's
/// context, filled once by the project's installers. Its services tick from an object in the
/// persistent scene and are disposed when the runtime shuts down.
class ProjectContext : public RuntimeModule {
  public:
    /// Resource path of the optional file listing the project's installers:
    /// {"type": "ProjectContext", "installers": ["SaveSystemInstaller", ...]}.
    static constexpr const char* SettingsPath = "ProjectContext";

    explicit ProjectContext(Runtime& runtime);
    ~ProjectContext() override;

    /// Installer classes by name, for project and scene files.
    InstallerRegistry& GetInstallers() { return installers_; }
    /// The project container (empty until installed).
    DiContainer& GetContainer() { return *container_; }

    /// Runs the named installers in order, then creates the eager objects and initialises.
    /// A second call is an error: the project context is set up once.
    void Install(const std::vector<std::string>& installerNames);
    /// Same with installer objects (code-built set-ups and tests).
    void Install(const std::vector<Installer*>& installers);
    /// Installs from the project file when there is one (else with no installers), unless
    /// already installed.
    void EnsureInstalled();
    bool IsInstalled() const { return installed_; }

    /// Runs one installer by name in `container`: a registered installer class, else the
    /// designer asset at that resource path that is an installer. Throws DiError naming it.
    void RunInstaller(DiContainer& container, const std::string& name);

  private:
    void BeginInstall();
    void EndInstall();

    Runtime& runtime_;
    InstallerRegistry installers_;
    std::unique_ptr<DiContainer> container_;
    bool installed_ = false;
};

}  // namespace Engine
