/*
 * Turns load requests into built scenes by three routes that meet in Activate: direct calls,
 * requests put off while a frame or a set-up runs, and operations stepped at frame start.
 * ReadScene checks the data, Activate creates the scene, and Build fills it before SceneLoaded is
 * raised. Two shared states decide whether a direct request runs now or is queued: inFrame_, set
 * at the end of OnFrameBegin and cleared by OnFrameEnd, and settingUp_, above zero while Activate
 * sets a scene up. The two frame hooks must therefore come in pairs, or queued requests stay where
 * they are.
 */
#include "engine/scenes/SceneManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scenes/SceneTypes.h"

namespace Engine {

namespace {

// Reads the names without checking their types, relying on ReadScene having rejected anything but
// a list of texts. A code-built scene has no document and gives an empty list.
std::vector<std::string> InstallerNames(const std::optional<Json>& document) {
    std::vector<std::string> names;
    if (!document) return names;
    const Json& scene = (*document)["scene"];
    if (auto it = scene.find("installers"); it != scene.end()) {
        for (const Json& name : *it) names.push_back(name.get<std::string>());
    }
    return names;
}

}  // namespace

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {}

Resources& SceneManager::GetResources() const {
    Resources* resources = runtime_.FindModule<Resources>();
    if (!resources) throw std::logic_error("SceneManager needs the Resources module");
    // Registered on first use rather than in the constructor, because the Resources module may be
    // added after this one. The lookup keeps later calls from registering the type again.
    if (!resources->GetTypeRegistry().Find("BuildSettings"))
        RegisterSceneTypes(resources->GetTypeRegistry());
    return *resources;
}

const std::vector<std::string>& SceneManager::GetBuildList() {
    static const std::vector<std::string> none;
    if (!buildSettingsRead_) {
        Resources& resources = GetResources();
        if (resources.Exists(BuildSettings::ResourcePath)) {
            buildSettings_ = resources.Load<BuildSettings>(BuildSettings::ResourcePath);
        }
        // Set even when the file is absent, so a missing build list is looked for once. If Load
        // throws, the flag stays false and the next call tries again.
        buildSettingsRead_ = true;
    }
    return buildSettings_ ? buildSettings_->scenes : none;
}

int SceneManager::BuildIndexOf(const std::string& name) {
    // Called for its side effect: it fills buildSettings_ on first use, which the next line reads.
    GetBuildList();
    return buildSettings_ ? buildSettings_->IndexOf(name) : -1;
}

std::string SceneManager::SceneFile(const std::string& name) const {
    return "Scenes/" + name;
}

void SceneManager::AddCodeScene(std::string name, SceneBuilder builder) {
    codeScenes_[std::move(name)] = std::move(builder);
}

bool SceneManager::CanLoad(const std::string& name) {
    return codeScenes_.contains(name) || GetResources().Exists(SceneFile(name));
}

std::optional<Json> SceneManager::ReadScene(const std::string& name) {
    Resources& resources = GetResources();
    const std::string path = SceneFile(name);
    const std::string fileName = path + ".json";
    if (!resources.Exists(path)) {
        // The empty result tells Build to run the registered builder. It is reached only without a
        // file, which is how a file takes precedence over code.
        if (codeScenes_.contains(name)) return std::nullopt;
        throw ResourceError(fileName + ": no scene called '" + name +
                            "' (no file and no code builder)");
    }
    Json document = resources.ReadJson(path);
    if (!document.is_object() || !document.contains("scene") || !document["scene"].is_object()) {
        throw ResourceError(fileName + ": a scene file needs a \"scene\" object");
    }
    const Json& scene = document["scene"];
    for (const auto& [key, value] : scene.items()) {
        // Unknown members are errors, so a misspelt "objets" fails the load instead of giving a
        // scene without objects.
        if (key != "installers" && key != "objects")
            throw ResourceError(fileName + ": unknown member '" + key + "'");
    }
    if (auto it = scene.find("installers"); it != scene.end()) {
        if (!it->is_array())
            throw ResourceError(fileName + ": \"installers\" must be a list of names");
        for (const Json& installer : *it) {
            if (!installer.is_string())
                throw ResourceError(fileName + ": installer names are texts");
        }
    }
    if (auto it = scene.find("objects"); it != scene.end()) resources.ValidateNodes(*it, fileName);
    return document;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!CanLoad(name))
        throw ResourceError(SceneFile(name) + ".json: no scene called '" + name + "'");
    // The name was checked above, so an unknown scene throws to the caller even when the load is
    // put off. Errors inside the file surface only when the queued load is carried out.
    if (inFrame_ || settingUp_ > 0) {
        deferred_.push_back({name, mode});
        return;
    }
    // ReadScene runs before Activate is entered, so a malformed file throws while the current
    // scenes are still loaded.
    Activate(name, mode, ReadScene(name));
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::vector<std::string>& list = GetBuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        throw ResourceError(std::string(BuildSettings::ResourcePath) +
                            ".json: no scene at build index " + std::to_string(buildIndex));
    }
    LoadScene(std::string(list[static_cast<size_t>(buildIndex)]), mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 LoadSceneMode mode) {
    if (!CanLoad(name))
        throw ResourceError(SceneFile(name) + ".json: no scene called '" + name + "'");
    auto operation = std::make_shared<SceneLoadOperation>(name, BuildIndexOf(name), mode);
    // The manager shares ownership, so the load goes on even if the caller drops the returned
    // operation. Nothing is read until OnFrameBegin steps it.
    operations_.push_back(operation);
    return operation;
}

std::optional<float> SceneManager::LoadProgress() const {
    std::optional<float> least;
    for (const auto& operation : operations_) {
        // Finished operations stay in the list until OnFrameBegin has stepped them all, so they
        // are skipped here. With loads at 0 and 0.9 the result is 0.
        if (operation->IsDone()) continue;
        least = least ? std::min(*least, operation->Progress()) : operation->Progress();
    }
    return least;
}

void SceneManager::UnloadScene(Scene& scene) {
    if (&scene == &runtime_.GetPersistentScene())
        throw std::logic_error("the persistent scene cannot be unloaded");
    // A scene torn down while the frame walks it would pull its objects from under the pass.
    if (inFrame_ || settingUp_ > 0) {
        deferredUnloads_.push_back(&scene);
        return;
    }
    runtime_.UnloadScene(scene);
}

Scene* SceneManager::GetActiveScene() const {
    return runtime_.GetActiveScene();
}

Scene* SceneManager::FindScene(const std::string& name) const {
    for (Scene* scene : runtime_.GetScenes()) {
        // The same scene can be loaded additively more than once; the first match in the runtime's
        // order is returned.
        if (scene->GetName() == name) return scene;
    }
    return nullptr;
}

bool SceneManager::SetActiveScene(const std::string& name) {
    Scene* scene = FindScene(name);
    if (scene) runtime_.SetActiveScene(*scene);
    return scene != nullptr;
}

void SceneManager::Activate(const std::string& name, LoadSceneMode mode,
                            const std::optional<Json>& document) {
    // While this is above zero, loads and unloads asked for by builders or by components being set
    // up are queued. Every way out of the set-up must lower it again, or later requests would
    // never run.
    ++settingUp_;
    Scene* loaded = nullptr;
    try {
        if (mode == LoadSceneMode::Single) {
            for (Scene* scene : runtime_.GetScenes()) runtime_.UnloadScene(*scene);
        }
        Scene& scene = runtime_.CreateScene(name, BuildIndexOf(name));
        // Made active before Build, so that objects created during set-up go to the new scene. An
        // additive load leaves the active scene as it was.
        if (mode == LoadSceneMode::Single) runtime_.SetActiveScene(scene);
        try {
            Build(scene, document);
        } catch (...) {
            // Removes the half-built scene. Scenes that a single load has already unloaded are not
            // brought back.
            runtime_.UnloadScene(scene);
            throw;
        }
        loaded = &scene;
    } catch (...) {
        --settingUp_;
        throw;
    }
    --settingUp_;
    // The counter is already lowered here, so a load requested by a handler runs at once, ahead of
    // those still queued.
    SceneLoaded.Invoke(*loaded, mode);
    RunDeferredLoads();
}

// The order matters: objects exist and have their fields before the installers run, the container
// is ready before Finish, and InitializeAll comes last.
void SceneManager::Build(Scene& scene, const std::optional<Json>& document) {
    const std::vector<std::string> installers = InstallerNames(document);
    ProjectContext* project = runtime_.FindModule<ProjectContext>();
    SceneContext* context = nullptr;
    if (project) {
        project->EnsureInstalled();
        context = &SceneContext::Create(scene);
    } else if (!installers.empty()) {
        throw DiError(SceneFile(scene.GetName()) +
                      ".json: the scene names installers but there is no DI context");
    }
    TemplateBuilder builder(GetResources(), scene);
    if (document) {
        const Json& content = (*document)["scene"];
        if (auto it = content.find("objects"); it != content.end()) {
            builder.AddSceneObjects(*it, SceneFile(scene.GetName()) + ".json");
        }
        builder.ApplyFields();
    } else {
        // at() finds an entry because ReadScene returns no document only for a registered name.
        codeScenes_.at(scene.GetName())(scene);
    }
    if (context) {
        context->Install(*project, installers);
        context->GetContainer().ResolveEagerBindings();
    }
    builder.Finish();
    if (context) context->GetContainer().InitializeAll();
}

// Takes one step per frame. A load requested during frame 1 is read at the start of frame 2 and
// activated at the start of frame 3 at the earliest. A failure in either step falls through to the
// same completion code, leaving progress at 0 or 0.9.
void SceneManager::StepOperation(SceneLoadOperation& operation) {
    try {
        if (!operation.read_) {
            operation.document_ = ReadScene(operation.sceneName_);
            operation.read_ = true;
            operation.progress_ = 0.9f;
            return;
        }
        // A held operation keeps its parsed document and is asked again each frame.
        if (!operation.allowSceneActivation) return;
        Activate(operation.sceneName_, operation.mode_, operation.document_);
        operation.progress_ = 1.0f;
    } catch (const std::exception& error) {
        operation.error_ = error.what();
        runtime_.GetLog().Error("scene '{}' failed to load: {}", operation.sceneName_,
                                operation.error_);
    }
    operation.document_.reset();
    operation.done_ = true;
    operation.Completed.Invoke(operation);
}

void SceneManager::OnFrameBegin() {
    // No pass runs yet, so an activation may replace scenes at once. Operations started
    // meanwhile take their first step in the next frame.
    const std::vector<std::shared_ptr<SceneLoadOperation>> current = operations_;
    for (const auto& operation : current) {
        if (!operation->done_) StepOperation(*operation);
    }
    std::erase_if(operations_, [](const auto& operation) { return operation->done_; });
    // Marked before the input pass: handlers of pointer, window and main-thread events run
    // inside the frame like every later pass.
    inFrame_ = true;
}

void SceneManager::OnFrameEnd() {
    // Cleared first, because RunDeferredLoads returns at once while it is set.
    inFrame_ = false;
    RunDeferredLoads();
}

void SceneManager::RunDeferredLoads() {
    if (settingUp_ > 0 || inFrame_) return;
    // Unloads go first, then the loads in the order they were asked for.
    for (Scene* scene : std::exchange(deferredUnloads_, {})) {
        // It may have gone meanwhile (asked twice, or replaced by a single load).
        const std::vector<Scene*> loaded = runtime_.GetScenes();
        // Only addresses are compared, so a pointer to a scene that is gone is never dereferenced.
        if (std::find(loaded.begin(), loaded.end(), scene) != loaded.end()) {
            runtime_.UnloadScene(*scene);
        }
    }
    while (!deferred_.empty() && settingUp_ == 0 && !inFrame_) {
        const PendingLoad next = deferred_.front();
        // Removed before activation because Activate itself ends by calling this method. With A
        // and B queued, activating A runs B in the nested call, and the outer loop then finds the
        // queue empty.
        deferred_.erase(deferred_.begin());
        Activate(next.name, next.mode, ReadScene(next.name));
    }
}

}  // namespace Engine
