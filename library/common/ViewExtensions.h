#pragma once
#include <string>

#include "engine/routines/Task.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace TorvaneCommon::Common {

/// Small helpers for views: waiting for an animator state, activation and re-parenting.
class ViewExtensions {
  public:
    /// Plays `stateName` on `animator` and completes after the length of the clip of the same
    /// name × the animator's speed, in whole milliseconds of real time. Fails before waiting,
    /// with "Not found clip : <name> in animator : <object>", when there is no such clip.
    /// `animator` must outlive the wait.
    static Engine::Task<> PlayAwaitable(Engine::Animator& animator, std::string stateName);
    /// Activates or deactivates the transform's object.
    static void SetActive(Engine::Transform& transform, bool active);
    /// Attaches `transform` to `parent`, then resets its local rotation, position and scale.
    static void SetParentWithResetPosition(Engine::Transform& transform, Engine::Transform* parent);
};

}  // namespace TorvaneCommon::Common
