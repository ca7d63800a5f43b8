/*
 * Sets up and owns the project-wide container and runs installers into it. Both Install overloads
 * take the same path: BeginInstall claims the single allowed set-up, the installers add their
 * bindings in list order, and EndInstall brings the result to life. EnsureInstalled feeds that
 * path from the settings resource, and RunInstaller turns a name into an installer for whichever
 * container it is given.
 */
#include "engine/di/ProjectContext.h"

#include "engine/core/Runtime.h"
#include "engine/di/ContextKernel.h"
#include "engine/resources/Resources.h"

namespace Engine {

ProjectContext::ProjectContext(Runtime& runtime)
    : runtime_(runtime),
      container_(std::make_unique<DiContainer>(runtime, &runtime.GetPersistentScene())) {}

ProjectContext::~ProjectContext() {
    if (container_) container_->Dispose();
}

void ProjectContext::BeginInstall() {
    if (installed_) throw DiError("the project context is installed already");
    // Set before any installer runs, so an EnsureInstalled call made from inside one returns at
    // once instead of starting a second set-up.
    installed_ = true;
}

void ProjectContext::EndInstall() {
    // Order matters: the eager objects exist before the kernel is attached to the container, and
    // initialisation comes last, once both are in place.
    container_->ResolveEagerBindings();
    GameObject& kernel = runtime_.GetPersistentScene().CreateGameObject("ProjectContext");
    kernel.AddComponent<ContextKernel>(*container_);
    container_->InitializeAll();
}

void ProjectContext::Install(const std::vector<std::string>& installerNames) {
    BeginInstall();
    for (const std::string& name : installerNames) RunInstaller(*container_, name);
    EndInstall();
}

void ProjectContext::Install(const std::vector<Installer*>& installers) {
    BeginInstall();
    for (Installer* installer : installers) container_->Install(*installer);
    EndInstall();
}

void ProjectContext::EnsureInstalled() {
    if (installed_) return;
    std::vector<std::string> names;
    Resources* resources = runtime_.FindModule<Resources>();
    if (resources && resources->Exists(SettingsPath)) {
        const Json settings = resources->ReadJson(SettingsPath);
        // Appended rather than added: GCC 12 mistakes the sum for a write past the short-string
        // buffer when the standard headers come precompiled.
        const std::string fileName = std::string(SettingsPath).append(".json");
        auto it = settings.find("installers");
        if (it != settings.end()) {
            if (!it->is_array())
                throw ResourceError(fileName + ": \"installers\" must be a list of names");
            for (const Json& name : *it) {
                if (!name.is_string())
                    throw ResourceError(fileName + ": installer names are texts");
                names.push_back(name.get<std::string>());
            }
        }
    }
    // With no resource module, no settings file or no "installers" entry the list is empty, yet
    // the install still runs and marks the context as set up.
    Install(names);
}

void ProjectContext::RunInstaller(DiContainer& container, const std::string& name) {
    // A registered class wins over an asset of the same name. The created installer dies when this
    // call returns, so no binding may keep a pointer to it.
    if (std::unique_ptr<Installer> installer = installers_.Create(name)) {
        container.Install(*installer);
        return;
    }
    Resources* resources = runtime_.FindModule<Resources>();
    if (resources && resources->Exists(name)) {
        std::shared_ptr<Asset> asset = resources->LoadAsset(name);
        if (auto* installer = dynamic_cast<Installer*>(asset.get())) {
            container.Install(*installer);
            return;
        }
        throw DiError("installer '" + name + "': the asset is not an installer");
    }
    throw DiError("unknown installer '" + name + "'");
}

}  // namespace Engine
