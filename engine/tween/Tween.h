#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/curves/AnimationInfo.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace Engine {

class Sequence;
class TweenManager;

/// How a looping tween starts its next round: from the start again, or backwards.
enum class LoopType { Restart, Yoyo };

/// Something that plays over time under the TweenManager: a value tween or a sequence. Set it
/// up right after creating it (the setters chain); it starts playing in the next tween pass,
/// counting time from the frame it was created in.
///
/// Ending: it completes after its delay and all loops, running OnComplete once. Kill ends it
/// without OnComplete; Kill(true) jumps it to its end state and runs its completion. When a
/// target it is bound to is destroyed, it ends quietly: no value written, no callback.
/// Users may keep the shared pointer; an ended tween stays harmless.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Tags the tween with its owner, for TweenManager::Kill(id).
    Tween& SetId(TweenId id);
    /// Binds the tween to `target`: once it is destroyed the tween ends quietly.
    Tween& SetTarget(const Object& target);
    /// Waits `seconds` before the first round.
    Tween& SetDelay(float seconds);
    /// Shapes progress with a built-in ease (linear unless set).
    Tween& SetEase(Ease ease);
    /// Shapes progress with a designer curve over normalised time 0..1.
    Tween& SetEase(AnimationCurve curve);
    /// Takes the duration and the easing curve from a designer timing.
    Tween& SetAnimation(const AnimationInfo& info);
    /// Plays `loops` rounds (-1: for ever; a tween inside a sequence plays one round then).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Plays on unscaled time instead of game time (top-level tweens only).
    Tween& SetIgnoreTimeScale(bool ignore = true);
    /// Called after every step that wrote a value.
    Tween& OnUpdate(std::function<void()> callback);
    /// Called once when the tween has played to its end (or was completed by Kill(true)).
    Tween& OnComplete(std::function<void()> callback);

    /// Ends the tween; with `complete` it first jumps to its end and runs its completion. Does
    /// nothing on tweens inside a sequence, which follow their sequence.
    void Kill(bool complete = false);

    /// True until it completed or was killed.
    bool IsActive() const { return state_ == State::Playing; }
    /// True when it played (or was jumped) to its end.
    bool IsComplete() const { return state_ == State::Completed; }
    /// True when it is part of a sequence.
    bool IsNested() const { return parent_ != nullptr; }
    /// The owner tag.
    const TweenId& GetId() const { return id_; }
    /// Seconds of one round.
    float Duration() const { return duration_; }
    /// Seconds of delay plus all rounds (one round when it loops for ever).
    float Span() const;
    /// Whether it plays on unscaled time.
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }

  protected:
    explicit Tween(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}

    /// First moment it plays (after the delay): capture start values here.
    virtual void Begin() {}
    /// Plays `seconds` further; returns true when it reached its end.
    virtual bool Play(float seconds) = 0;
    /// Puts everything in its end state, as if played through.
    virtual void JumpToEnd() = 0;
    /// Goes back to the start for another round of an enclosing sequence.
    virtual void Rewind();
    /// True while every target it writes to still exists.
    virtual bool TargetsAlive() const;

    /// Moves the play head `seconds` on through the rounds; returns true at the end.
    bool AdvancePosition(float seconds);
    /// Eased progress 0..1 of the current round, reversed on Yoyo's backward rounds.
    float Progress() const;
    /// Eased progress of the end state.
    float FinalProgress() const;
    float EaseValue(float t) const;
    int Loops() const { return loops_; }
    bool HasBegun() const { return begun_; }
    void SetDuration(float seconds) { duration_ = seconds < 0.0f ? 0.0f : seconds; }

  private:
    friend class Sequence;
    friend class TweenManager;
    enum class State { Playing, Completed, Killed };

    /// One step of `seconds`: delay, begin, play, callbacks.
    void Advance(float seconds);
    /// Kill(true): jump to the end and complete.
    void CompleteNow();
    void Finish();
    void EndQuietly() { state_ = State::Killed; }

    State state_ = State::Playing;
    TweenId id_;
    Handle<Object> target_;
    bool hasTarget_ = false;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    float delayPlayed_ = 0.0f;
    float position_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Linear;
    std::optional<AnimationCurve> curve_;
    bool ignoreTimeScale_ = false;
    bool begun_ = false;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    Sequence* parent_ = nullptr;
    std::int64_t createdInFrame_ = 0;
};

}  // namespace Engine
