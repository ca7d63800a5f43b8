#pragma once
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/resources/Json.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/scenes/LoadSceneMode.h"

namespace Engine {

/// A scene load spread over frames. Progress goes from 0 to 0.9 while the scene's file is read
/// and checked, holds at 0.9 until `allowSceneActivation` is true, and reaches 1 when the
/// scene is built and active, always in a frame after the request. A failed load is done with
/// an error and no scene.
class SceneLoadOperation : public AsyncOperation {
  public:
    SceneLoadOperation(std::string sceneName, int buildIndex, LoadSceneMode mode)
        : sceneName_(std::move(sceneName)), buildIndex_(buildIndex), mode_(mode) {}

    /// True once the scene is active, or once the load failed.
    bool IsDone() const override { return done_; }
    /// 0 when requested, 0.9 once read and waiting for activation, 1 when active.
    float Progress() const override { return progress_; }

    /// While false the loaded scene waits at 0.9 instead of being activated.
    bool allowSceneActivation = true;
    /// Raised once when the operation is done (loaded or failed).
    Event<SceneLoadOperation&> Completed;

    const std::string& GetSceneName() const { return sceneName_; }
    int GetBuildIndex() const { return buildIndex_; }
    LoadSceneMode GetMode() const { return mode_; }
    /// Why the load failed; empty when it did not.
    const std::string& GetError() const { return error_; }
    bool HasFailed() const { return !error_.empty(); }

  private:
    friend class SceneManager;
    std::string sceneName_;
    int buildIndex_;
    LoadSceneMode mode_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool read_ = false;
    std::optional<Json> document_;
    std::string error_;
};

}  // namespace Engine
