#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

/// Plays every tween and sequence; advanced once per frame after the routines, on game time
/// (or unscaled time for tweens that ask for it). A tween counts time from the frame it was
/// created in: one made before a frame's tween pass writes its start value in that pass.
/// Tweens created while the pass runs (in callbacks) start in the next one.
class TweenManager : public RuntimeModule {
  public:
    /// Reads `runtime`'s clocks; `runtime` outlives the manager.
    explicit TweenManager(Runtime& runtime) : runtime_(runtime) {}

    /// Tweens a value through `getter` and `setter` to `end` over `duration` seconds.
    template <class Getter, class Setter, Tweenable T>
    std::shared_ptr<ValueTween<T>> To(Getter getter, Setter setter, T end, float duration) {
        return Register(std::make_shared<ValueTween<T>>(
            std::function<T()>(std::move(getter)), std::function<void(const T&)>(std::move(setter)),
            end, duration));
    }
    /// The same, bound to `target`: once `target` is destroyed the tween ends quietly and the
    /// getter and setter are not called again. The base for tweens of any object's property.
    template <class Getter, class Setter, Tweenable T>
    std::shared_ptr<ValueTween<T>> To(const Object& target, Getter getter, Setter setter, T end,
                                      float duration) {
        auto tween = To(std::move(getter), std::move(setter), end, duration);
        tween->SetTarget(target);
        return tween;
    }

    /// Moves `transform` in world space to `position`.
    std::shared_ptr<ValueTween<Vector3>> Move(Transform& transform, Vector3 position,
                                              float duration);
    /// Moves `transform` relative to its parent to `position`.
    std::shared_ptr<ValueTween<Vector3>> LocalMove(Transform& transform, Vector3 position,
                                                   float duration);
    /// Scales `transform` (local scale) to `scale`.
    std::shared_ptr<ValueTween<Vector3>> Scale(Transform& transform, Vector3 scale, float duration);
    /// Scales `transform` uniformly to `scale` on all axes.
    std::shared_ptr<ValueTween<Vector3>> Scale(Transform& transform, float scale, float duration);
    /// Turns `transform` in world space to `rotation`, the shorter way round.
    std::shared_ptr<ValueTween<Quaternion>> Rotate(Transform& transform, Quaternion rotation,
                                                   float duration);
    /// Turns `transform` relative to its parent to `rotation`, the shorter way round.
    std::shared_ptr<ValueTween<Quaternion>> LocalRotate(Transform& transform, Quaternion rotation,
                                                        float duration);

    /// An empty sequence to fill with Append, Join, Insert, intervals and callbacks.
    std::shared_ptr<Sequence> CreateSequence();
    /// A timer: calls `callback` after `seconds` (a sequence of an interval and the callback).
    std::shared_ptr<Sequence> DelayedCall(float seconds, std::function<void()> callback);

    /// Ends every playing tween and sequence tagged `id`: quietly, or with `complete` jumped to
    /// their end with their completions run. Returns how many it ended. Tweens that the
    /// completions start are left playing.
    int Kill(const TweenId& id, bool complete = false);
    /// Ends every playing tween and sequence without callbacks.
    int KillAll();
    /// Playing tweens and sequences tagged `id`.
    int Count(const TweenId& id) const;
    /// Playing tweens and sequences (not counting the ones inside sequences).
    int ActiveCount() const;

    /// Advances every playing tween.
    void OnTweens() override;

  private:
    template <class T>
    std::shared_ptr<T> Register(std::shared_ptr<T> tween) {
        tween->createdInFrame_ = runtime_.GetTime().FrameCount();
        tweens_.push_back(tween);
        return tween;
    }
    bool IsPlayingTopLevel(const Tween& tween) const {
        return tween.IsActive() && !tween.IsNested();
    }
    void Sweep();

    Runtime& runtime_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    bool advancing_ = false;
};

}  // namespace Engine
