#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/events/Event.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

/// One running engine: the clocks, the log, the loaded scenes and the modules (physics,
/// rendering, input, routines, tweens, ...). Owns all of them; nothing here is global.
///
/// Order of one frame: frame begin; input; pending starts; physics ticks (FixedUpdate, then the
/// physics module, which delivers contacts); pending starts; Update; routines; tweens;
/// LateUpdate; rendering; deferred destruction; frame end.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Unloads every scene (objects get OnDisable and OnDestroy), then drops the modules.
    ~Runtime();

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Log& GetLog() { return log_; }
    /// Drawable area in pixels; the window module updates it.
    Screen& GetScreen() { return screen_; }
    const Screen& GetScreen() const { return screen_; }

    /// Adds a module; Runtime owns it for its whole life.
    template <class M>
    M& AddModule(std::unique_ptr<M> module);
    /// The module of type M (or derived from it), or nullptr.
    template <class M>
    M* FindModule() const;
    /// The module of type M; throws std::logic_error when it was never added.
    template <class M>
    M& GetModule() const;

    /// Creates an empty scene and makes it active when none is.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    /// Destroys a scene and everything in it at once.
    void UnloadScene(Scene& scene);
    /// The scene new objects go to.
    Scene* GetActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    /// Loaded scenes in load order (the persistent scene excluded).
    std::vector<Scene*> GetScenes() const;
    /// The scene of objects that survive scene loads.
    Scene& GetPersistentScene() { return *persistent_; }
    /// Moves a root object into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    /// Runs one frame that covers `unscaledSeconds`; `realTime` feeds the real-time clock
    /// (pass a negative value to advance it by the frame length, as headless runs do).
    void RunFrame(double unscaledSeconds, double realTime = -1.0);
    /// Runs exactly one frame started at `now` (seconds on the main loop's steady clock) and
    /// returns, never waiting: real-time frames cover the time since the previous call (the first
    /// one none), fixed-step frames the fixed length whatever `now` says. False once the game has
    /// asked to quit.
    bool RunOneFrame(double now);
    /// Makes every frame of RunOneFrame `seconds` long (headless and screenshot runs step 1/60 s
    /// so that frame N shows the same moment on every machine); 0 goes back to real time.
    void SetFixedFrameSeconds(double seconds) { fixedFrameSeconds_ = seconds; }
    /// Tells every component that the application was paused or resumed.
    void SendApplicationPause(bool paused);
    /// Tells every component that the application gained or lost focus.
    void SendApplicationFocus(bool focused);
    /// Tells every component that the application is about to quit.
    void SendApplicationQuit();

    /// Asks the main loop to stop after the current frame; the run then ends with the highest
    /// exit code asked for, so a later plain quit never hides a failure.
    void RequestQuit(int exitCode = 0) {
        quitRequested_ = true;
        if (exitCode > exitCode_) exitCode_ = exitCode;
    }
    bool IsQuitRequested() const { return quitRequested_; }
    /// The exit code the quit requests asked for (0 when none failed).
    int ExitCode() const { return exitCode_; }

    /// Raised after the components heard of a focus change, for engine services that follow
    /// it (the remote settings refetch when the player comes back).
    Event<bool> ApplicationFocusChanged;
    /// Raised after the components heard the application was paused (true) or resumed.
    Event<bool> ApplicationPauseChanged;

    /// Raised when a component stops being active and enabled (deactivation or destruction);
    /// the routine scheduler stops the routines the component owns.
    Event<Component&> ComponentDeactivated;

private:
    template <class F>
    void ForEachScene(F&& call);

    Time time_;
    Log log_;
    Screen screen_;
    std::vector<std::unique_ptr<RuntimeModule>> modules_;
    std::unordered_map<std::type_index, RuntimeModule*> modulesByType_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;
    double realClock_ = 0.0;
    double fixedFrameSeconds_ = 0.0;
    std::optional<double> lastFrameStart_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

template <class M>
M& Runtime::AddModule(std::unique_ptr<M> module) {
    M& added = *module;
    modulesByType_[typeid(M)] = module.get();
    modules_.push_back(std::move(module));
    return added;
}

template <class M>
M* Runtime::FindModule() const {
    if (auto it = modulesByType_.find(typeid(M)); it != modulesByType_.end()) {
        return static_cast<M*>(it->second);
    }
    for (const auto& module : modules_) {
        if (auto* match = dynamic_cast<M*>(module.get())) return match;
    }
    return nullptr;
}

template <class M>
M& Runtime::GetModule() const {
    if (M* module = FindModule<M>()) return *module;
    throw std::logic_error(std::string("engine module missing: ") + typeid(M).name());
}

}  // namespace Engine
