#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// Tweens, intervals and callbacks laid out on one timeline and played as one tween, like the
/// usual tweening libraries: Append places after everything so far, Join at the start of the
/// last placed entry, Insert at a given time. A tween placed here is played by the sequence
/// only (the manager stops playing it on its own). Entries can only be added before the
/// sequence starts playing. When any tween inside loses its target, the whole sequence ends
/// quietly. On every new round of a looping sequence the tweens inside go back to their start
/// (sequences always loop by restarting).
class Sequence : public Tween {
  public:
    Sequence() : Tween(0.0f) {}

    /// Places `tween` after everything placed so far.
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    /// Places `tween` at the start of the last placed entry.
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    /// Places `tween` at `time` seconds.
    Sequence& Insert(float time, const std::shared_ptr<Tween>& tween);
    /// Adds an empty stretch of `seconds` at the end.
    Sequence& AppendInterval(float seconds);
    /// The same three for a tween in the middle of being set up
    /// (`Append(tweens.To(...)->SetEase(...))`).
    Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
    Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
    Sequence& Insert(float time, Tween& tween) { return Insert(time, tween.shared_from_this()); }
    /// Calls `callback` when play reaches the current end.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Calls `callback` when play reaches `time`.
    Sequence& InsertCallback(float time, std::function<void()> callback);

    // The common setters, returning the sequence so building can go on.
    Sequence& SetId(TweenId id) { return Self(Tween::SetId(std::move(id))); }
    Sequence& SetTarget(const Object& target) { return Self(Tween::SetTarget(target)); }
    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops) { return Self(Tween::SetLoops(loops, LoopType::Restart)); }
    Sequence& SetIgnoreTimeScale(bool ignore = true) {
        return Self(Tween::SetIgnoreTimeScale(ignore));
    }
    Sequence& OnUpdate(std::function<void()> callback) {
        return Self(Tween::OnUpdate(std::move(callback)));
    }
    Sequence& OnComplete(std::function<void()> callback) {
        return Self(Tween::OnComplete(std::move(callback)));
    }

  protected:
    void Begin() override;
    bool Play(float seconds) override;
    void JumpToEnd() override;
    void Rewind() override;
    bool TargetsAlive() const override;

  private:
    struct Entry {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;  // or a callback
        std::function<void()> callback;
        float played = 0.0f;
        bool fired = false;
    };

    Sequence& Self(Tween&) { return *this; }
    void Place(float start, const std::shared_ptr<Tween>& tween);
    void PlaceCallback(float start, std::function<void()> callback);
    void RequireEditable() const;
    /// Plays every entry up to sequence time `time`; false when a callback ended the sequence.
    bool PlayEntriesUpTo(float time);
    void RewindEntries();

    std::vector<Entry> entries_;
    float lastPlaced_ = 0.0f;
    float head_ = 0.0f;
    int roundsDone_ = 0;
};

}  // namespace Engine
