/*
 * Owns the scenes and modules and drives them through each frame in one fixed order. RunOneFrame
 * works out the frame's length and RunFrame spends it: input, pending starts, zero or more physics
 * ticks, updates, routines, tweens, late updates, rendering, then the removal of destroyed
 * objects. Within a scene step the persistent scene goes first, then the others in creation order.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

// Kept outside scenes_, so GetScenes does not list it and UnloadScene cannot remove it.
Runtime::Runtime() : persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)) {}

Runtime::~Runtime() {
    // Scenes first: components may still talk to modules in OnDestroy.
    while (!scenes_.empty()) {
        scenes_.pop_back();
    }
    persistent_.reset();
    while (!modules_.empty()) modules_.pop_back();
}

Scene& Runtime::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    Scene& scene = *scenes_.back();
    if (!activeScene_) activeScene_ = &scene;
    return scene;
}

void Runtime::UnloadScene(Scene& scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& owned) { return owned.get() == &scene; });
    if (it == scenes_.end()) return;
    // It leaves the list and stops being the active scene before it is destroyed, so code run by
    // the teardown cannot reach it through either.
    std::unique_ptr<Scene> doomed = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == doomed.get()) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
    doomed.reset();
}

std::vector<Scene*> Runtime::GetScenes() const {
    std::vector<Scene*> all;
    for (const auto& scene : scenes_) all.push_back(scene.get());
    return all;
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.GetTransform().GetRoot();
    // The whole tree moves with its root, even when a child was passed.
    root.GetGameObject().GetScene().MoveObjectTo(root.GetGameObject(), *persistent_);
}

template <class F>
void Runtime::ForEachScene(F&& call) {
    call(*persistent_);
    // Index loop: a frame hook may load a scene.
    for (size_t i = 0; i < scenes_.size(); ++i) call(*scenes_[i]);
}

void Runtime::RunFrame(double unscaledSeconds, double realTime) {
    // A negative realTime means none was given: the clock then advances by the frame's length.
    realClock_ = realTime >= 0.0 ? realTime : realClock_ + std::max(0.0, unscaledSeconds);
    const int ticks = time_.BeginFrame(unscaledSeconds, realClock_);

    for (auto& module : modules_) module->OnFrameBegin();
    for (auto& module : modules_) module->OnInput();
    ForEachScene([](Scene& s) { s.RunPendingStarts(); });

    time_.SetInFixedStep(true);
    for (int i = 0; i < ticks; ++i) {
        ForEachScene([](Scene& s) { s.FixedUpdate(); });
        for (auto& module : modules_) module->OnPhysicsTick(time_.FixedDeltaTime());
        // Components that became active during this tick get their Start before the next tick's
        // FixedUpdate.
        ForEachScene([](Scene& s) { s.RunPendingStarts(); });
    }
    time_.SetInFixedStep(false);

    ForEachScene([](Scene& s) { s.RunPendingStarts(); });
    ForEachScene([](Scene& s) { s.Update(); });
    for (auto& module : modules_) module->OnRoutines();
    for (auto& module : modules_) module->OnTweens();
    ForEachScene([](Scene& s) { s.LateUpdate(); });
    for (auto& module : modules_) module->OnRender();
    ForEachScene([](Scene& s) { s.FlushDestroyed(); });
    for (auto& module : modules_) module->OnFrameEnd();
}

bool Runtime::RunOneFrame(double now) {
    if (fixedFrameSeconds_ > 0.0) {
        RunFrame(fixedFrameSeconds_);
    } else {
        // The first frame has no predecessor and lasts 0; starts at 10.00 and 10.02 give a length
        // of 0.02. A clock that steps back also gives 0.
        const double length = lastFrameStart_ ? std::max(0.0, now - *lastFrameStart_) : 0.0;
        RunFrame(length, now);
    }
    lastFrameStart_ = now;
    return !quitRequested_;
}

void Runtime::SendApplicationPause(bool paused) {
    ForEachScene([paused](Scene& s) { s.SendApplicationPause(paused); });
    ApplicationPauseChanged.Invoke(paused);
}

void Runtime::SendApplicationFocus(bool focused) {
    ForEachScene([focused](Scene& s) { s.SendApplicationFocus(focused); });
    ApplicationFocusChanged.Invoke(focused);
}

void Runtime::SendApplicationQuit() {
    ForEachScene([](Scene& s) { s.SendApplicationQuit(); });
}

}  // namespace Engine
