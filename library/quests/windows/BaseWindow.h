#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Task.h"

namespace TorvaneCommon::Quest {

/// A window that fades in and out through its animator's "Appear" and "Disappear" states. The
/// component sits on an object that stays active; `Root`, the visible part, is switched on and
/// off around the animations.
class BaseWindow : public Engine::Component {
  public:
    Engine::Handle<Engine::Animator> _animator;
    /// The window's visible root object.
    Engine::Handle<Engine::GameObject> Root;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("_animator", &BaseWindow::_animator);
        fields.Field("Root", &BaseWindow::Root);
    }

    /// Activates `Root`, then plays "Appear" to its end.
    virtual void Show();
    /// Plays "Disappear" to its end, then deactivates `Root`.
    virtual void Hide();
    /// Hide, as something to await. The window outlives the wait or the wait ends with it.
    virtual Engine::Task<> HideAwaitable();

  protected:
    /// Starts `transition` as the window's routine, ending one still running (a window opened
    /// while it was closing is not closed at the end of the old fade).
    void StartTransition(Engine::Task<> transition);

  private:
    Engine::Task<> PlayState(const char* stateName);

    Engine::RoutineHandle transition_;
};

}  // namespace TorvaneCommon::Quest
