#pragma once
#include <string>

#include "engine/math/Math.h"
#include "engine/routines/Task.h"

namespace Engine {
class Animator;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace Engine

namespace TorvaneCommon::Common {

/// Small helpers for views: waiting for an animator state, activation, scroll fitting and
/// re-parenting.
class ViewExtensions {
  public:
    /// Plays `stateName` on `animator` and completes after the length of the clip of the same
    /// name × the animator's speed, in whole milliseconds of real time. Fails before waiting,
    /// with "Not found clip : <name> in animator : <object>", when there is no such clip.
    /// `animator` must outlive the wait.
    static Engine::Task<> PlayAwaitable(Engine::Animator& animator, std::string stateName);
    /// Activates or deactivates the transform's object.
    static void SetActive(Engine::Transform& transform, bool active);
    /// The content's anchored position that brings `child` to the viewport's origin: after a
    /// forced layout pass, minus the sum of the viewport's and the child's local positions (a
    /// scroll view without a viewport is its own view, at offset zero).
    static Engine::Vector2 FitIntoView(Engine::ScrollRect& scrollView,
                                       Engine::RectTransform& child);
    /// Attaches `transform` to `parent`, then resets its local rotation, position and scale.
    static void SetParentWithResetPosition(Engine::Transform& transform, Engine::Transform* parent);
};

}  // namespace TorvaneCommon::Common
