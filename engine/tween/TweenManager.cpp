/*
 * Creates tweens, keeps the list of playing ones and steps them once per pass. The transform
 * helpers wrap a getter and a setter into To, which registers the tween stamped with the current
 * frame. OnTweens picks a clock for each top-level tween and advances it, and Sweep then drops
 * what has ended or moved into a sequence. Callbacks can re-enter the manager at these points, so
 * list changes are arranged around advancing_ and copied pointers.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<ValueTween<Vector3>> TweenManager::Move(Transform& transform, Vector3 position,
                                                        float duration) {
    // The lambdas hold a bare pointer. To binds the tween to the transform, and the target check
    // ahead of each step keeps them from being called once it is destroyed.
    Transform* t = &transform;
    return To(
        transform, [t] { return t->GetPosition(); }, [t](const Vector3& v) { t->SetPosition(v); },
        position, duration);
}

std::shared_ptr<ValueTween<Vector3>> TweenManager::LocalMove(Transform& transform, Vector3 position,
                                                             float duration) {
    Transform* t = &transform;
    return To(
        transform, [t] { return t->GetLocalPosition(); },
        [t](const Vector3& v) { t->SetLocalPosition(v); }, position, duration);
}

std::shared_ptr<ValueTween<Vector3>> TweenManager::Scale(Transform& transform, Vector3 scale,
                                                         float duration) {
    Transform* t = &transform;
    return To(
        transform, [t] { return t->GetLocalScale(); },
        [t](const Vector3& v) { t->SetLocalScale(v); }, scale, duration);
}

std::shared_ptr<ValueTween<Vector3>> TweenManager::Scale(Transform& transform, float scale,
                                                         float duration) {
    return Scale(transform, Vector3(scale), duration);
}

std::shared_ptr<ValueTween<Quaternion>> TweenManager::Rotate(Transform& transform,
                                                             Quaternion rotation, float duration) {
    // The start rotation is read when the tween begins, after any delay, not when this is called.
    Transform* t = &transform;
    return To(
        transform, [t] { return t->GetRotation(); },
        [t](const Quaternion& q) { t->SetRotation(q); }, rotation, duration);
}

std::shared_ptr<ValueTween<Quaternion>> TweenManager::LocalRotate(Transform& transform,
                                                                  Quaternion rotation,
                                                                  float duration) {
    Transform* t = &transform;
    return To(
        transform, [t] { return t->GetLocalRotation(); },
        [t](const Quaternion& q) { t->SetLocalRotation(q); }, rotation, duration);
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    return Register(std::make_shared<Sequence>());
}

std::shared_ptr<Sequence> TweenManager::DelayedCall(float seconds, std::function<void()> callback) {
    auto timer = CreateSequence();
    // The interval comes first because the callback is placed at the current end: 2 seconds make
    // it fire at time 2. Zero or negative seconds make it fire in the first pass that plays the
    // timer.
    timer->AppendInterval(seconds).AppendCallback(std::move(callback));
    return timer;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    // Two unset ids compare equal, so without this check an unset id would end every untagged
    // tween.
    if (!id.IsSet()) return 0;
    // Copy first: completions may create or kill tweens.
    std::vector<std::shared_ptr<Tween>> matching;
    for (const auto& tween : tweens_) {
        if (IsPlayingTopLevel(*tween) && tween->GetId() == id) matching.push_back(tween);
    }
    // The copies also keep the tweens alive if a completion sweeps the list. One already ended by
    // an earlier completion ignores this call but still counts in the result.
    for (const auto& tween : matching) tween->Kill(complete);
    Sweep();
    return static_cast<int>(matching.size());
}

int TweenManager::KillAll() {
    int killed = 0;
    // No copy is needed here, as a Kill without completion runs no callbacks that could change the
    // list.
    for (const auto& tween : tweens_) {
        if (!IsPlayingTopLevel(*tween)) continue;
        tween->Kill(false);
        ++killed;
    }
    Sweep();
    return killed;
}

int TweenManager::Count(const TweenId& id) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
        return IsPlayingTopLevel(*tween) && tween->GetId() == id;
    }));
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
        return IsPlayingTopLevel(*tween);
    }));
}

void TweenManager::OnTweens() {
    const Time& time = runtime_.GetTime();
    const std::int64_t frame = time.FrameCount();
    // Walking by index up to this count holds up when a callback appends to the list and its
    // storage moves.
    const size_t count = tweens_.size();  // tweens created by callbacks wait for the next pass
    advancing_ = true;
    for (size_t i = 0; i < count; ++i) {
        // A copy rather than a reference, since the list may reallocate during Advance.
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (!IsPlayingTopLevel(*tween)) continue;
        float step = tween->IgnoresTimeScale() ? time.UnscaledDeltaTime() : time.DeltaTime();
        // A step of 0 still begins a tween without a delay and writes its start value, while the
        // time of the frame before its creation is not counted.
        if (tween->createdInFrame_ == frame) step = 0.0f;
        tween->Advance(step);
    }
    advancing_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    if (advancing_) return;  // the pass walks the list by index; it sweeps when done
    // Tweens placed in a sequence leave the list here too; the sequence's entry keeps them alive.
    std::erase_if(tweens_, [this](const auto& tween) { return !IsPlayingTopLevel(*tween); });
}

}  // namespace Engine
