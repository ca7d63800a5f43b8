#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/events/Event.h"
#include "engine/resources/Json.h"
#include "engine/scenes/BuildSettings.h"
#include "engine/scenes/LoadSceneMode.h"
#include "engine/scenes/SceneLoadOperation.h"

namespace Engine {

class Runtime;
class Scene;
class Resources;

/// Loads scenes by name or build index, at once or over frames. A scene comes from its file
/// "Scenes/<name>" ({"scene": {"installers": [...], "objects": [NODE, ...]}}) or, without a
/// file, from a builder registered in code. Its objects are built, its DI context installed
/// (when the runtime has a ProjectContext) and its components injected before anything wakes.
///
/// Loads and unloads requested while a frame runs (from its first input event on: a click
/// handler may ask for one while the event system still calls the other handlers of the same
/// click) or while another scene is being set up are carried out at the end of that frame (or
/// of that set-up), never in the middle of the frame's passes. Asynchronous loads take their
/// steps at the start of a frame, before any pass.
class SceneManager : public RuntimeModule {
  public:
    /// Builds a code-made scene's objects.
    using SceneBuilder = std::function<void(Scene&)>;

    /// Needs the Resources module on `runtime` (added before or after this one).
    explicit SceneManager(Runtime& runtime);

    /// The build list (empty when the assets have no build settings).
    const std::vector<std::string>& GetBuildList();
    /// Registers a scene built in code; a scene file of the same name takes precedence.
    void AddCodeScene(std::string name, SceneBuilder builder);
    /// True when `name` can be loaded (a file, a code builder or a build-list entry).
    bool CanLoad(const std::string& name);

    /// Loads a scene by name. Throws ResourceError for a scene that cannot be loaded.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads a scene by build index ("reload" is LoadScene(active scene's index)).
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts loading a scene over the next frames.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    /// How far the scene loads under way have come (the least advanced one's progress), or
    /// nothing when no load is under way.
    std::optional<float> LoadProgress() const;
    /// Unloads a loaded scene (not the persistent one): at once between frames, at the end of
    /// the frame (or of the scene set-up) when asked while one runs.
    void UnloadScene(Scene& scene);

    /// The scene new objects go to.
    Scene* GetActiveScene() const;
    /// Makes the loaded scene `name` active; false when no such scene is loaded.
    bool SetActiveScene(const std::string& name);
    /// The loaded scene called `name`, or nullptr.
    Scene* FindScene(const std::string& name) const;

    /// Raised after a scene was loaded, set up and woken.
    Event<Scene&, LoadSceneMode> SceneLoaded;

    void OnFrameBegin() override;
    void OnFrameEnd() override;

  private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };

    Resources& GetResources() const;
    int BuildIndexOf(const std::string& name);
    std::string SceneFile(const std::string& name) const;
    /// Reads and checks the scene file; nothing when the scene is built in code.
    std::optional<Json> ReadScene(const std::string& name);
    void Activate(const std::string& name, LoadSceneMode mode, const std::optional<Json>& document);
    void Build(Scene& scene, const std::optional<Json>& document);
    void StepOperation(SceneLoadOperation& operation);
    void RunDeferredLoads();

    Runtime& runtime_;
    std::shared_ptr<BuildSettings> buildSettings_;
    bool buildSettingsRead_ = false;
    std::map<std::string, SceneBuilder> codeScenes_;
    std::vector<std::shared_ptr<SceneLoadOperation>> operations_;
    std::vector<PendingLoad> deferred_;
    std::vector<Scene*> deferredUnloads_;
    bool inFrame_ = false;
    int settingUp_ = 0;
};

}  // namespace Engine
