/*
 * Runs the life of a tween: delay, begin, play, then completion or a quiet end. Advance drives
 * normal steps and CompleteNow jumps to the end; both check the targets first and call Begin at
 * most once. The subclass hooks do the actual writing, using AdvancePosition and Progress to turn
 * elapsed seconds into an eased fraction. Callbacks may end the tween, so its state is checked
 * again after they could have run.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace Engine {

Tween& Tween::SetId(TweenId id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    target_ = Handle<Object>(const_cast<Object*>(&target));
    hasTarget_ = true;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0.0f ? 0.0f : seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // EaseValue prefers a curve when there is one, so it must go for the built-in ease to count.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetAnimation(const AnimationInfo& info) {
    SetDuration(info.duration);
    return SetEase(info.curve);
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, and 0 becomes a single round.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive() || IsNested()) return;
    if (complete) {
        CompleteNow();
    } else {
        EndQuietly();
    }
}

float Tween::Span() const {
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

bool Tween::TargetsAlive() const {
    return !hasTarget_ || target_.Get() != nullptr;
}

void Tween::Advance(float seconds) {
    if (!IsActive()) return;
    if (!TargetsAlive()) return EndQuietly();
    if (delayPlayed_ < delay_) {
        delayPlayed_ += seconds;
        if (delayPlayed_ < delay_) return;
        // Only the time beyond the delay is played: delay 0.5 with 0.4 waited and a step of 0.2
        // leaves 0.1.
        seconds = delayPlayed_ - delay_;
        delayPlayed_ = delay_;
    }
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    const bool reachedEnd = Play(seconds);
    if (!IsActive()) return;  // a callback inside may have killed it
    if (onUpdate_) onUpdate_();
    // The update callback may have killed or completed the tween; without this check completion
    // could run twice.
    if (reachedEnd && IsActive()) Finish();
}

void Tween::CompleteNow() {
    if (!IsActive()) return;
    if (!TargetsAlive()) return EndQuietly();
    delayPlayed_ = delay_;
    // Begin is needed even for a jump, since a Yoyo tween with an even loop count ends on its
    // start value.
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    JumpToEnd();
    if (IsActive()) Finish();
}

void Tween::Finish() {
    // Set before the callback, so a Kill from inside it does nothing.
    state_ = State::Completed;
    if (onComplete_) onComplete_();
}

// begun_ stays set, so Begin does not run again and the start value from the first round is kept.
void Tween::Rewind() {
    state_ = State::Playing;
    delayPlayed_ = 0.0f;
    position_ = 0.0f;
}

bool Tween::AdvancePosition(float seconds) {
    if (loops_ < 0) {
        position_ += seconds;
        // Keep the head inside a few rounds so float precision does not drain away.
        if (duration_ > 0.0f && position_ > duration_ * 2.0f) {
            // Drops an even number of rounds so Yoyo keeps its direction: with duration 1,
            // position 5.5 loses 4 and becomes 1.5, still in a backward round.
            const float rounds = std::floor(position_ / (duration_ * 2.0f)) * 2.0f;
            position_ -= rounds * duration_;
        }
        return false;
    }
    const float total = duration_ * static_cast<float>(loops_);
    position_ += seconds;
    if (position_ >= total) {
        position_ = total;
        return true;
    }
    return false;
}

float Tween::Progress() const {
    if (duration_ <= 0.0f) return FinalProgress();
    float round = std::floor(position_ / duration_);
    const bool atEnd = loops_ >= 0 && round >= static_cast<float>(loops_);
    // At the very end the last round counts as full. Two Yoyo rounds of 1 second at position 2
    // give round 1, local 1, reversed to 0, rather than the start of a third round.
    if (atEnd) round = static_cast<float>(loops_ - 1);
    const float local = atEnd ? 1.0f : (position_ - round * duration_) / duration_;
    const bool backwards = loopType_ == LoopType::Yoyo && static_cast<long long>(round) % 2 == 1;
    return EaseValue(backwards ? 1.0f - local : local);
}

float Tween::FinalProgress() const {
    const bool endsBackwards = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    return EaseValue(endsBackwards ? 0.0f : 1.0f);
}

float Tween::EaseValue(float t) const {
    return curve_ ? curve_->Evaluate(t) : ApplyEase(ease_, t);
}

}  // namespace Engine
