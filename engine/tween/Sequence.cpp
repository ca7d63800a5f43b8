/*
 * Lays child tweens and callbacks out on a timeline and plays them as one tween. Placing an entry
 * takes the child over and stretches the duration. Begin sorts the entries once, then Play moves
 * head_ forward and hands the children the time they still lack. Progress per entry lives in
 * played and fired, which a new round clears. Placing must come before the first step past the
 * delay.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void Sequence::RequireEditable() const {
    if (HasBegun() || !IsActive()) throw std::logic_error("a sequence cannot change once playing");
}

void Sequence::Place(float start, const std::shared_ptr<Tween>& tween) {
    RequireEditable();
    if (!tween) throw std::invalid_argument("sequence entry is empty");
    if (tween.get() == this) throw std::logic_error("a sequence cannot contain itself");
    if (tween->IsNested() || tween->HasBegun() || !tween->IsActive()) {
        throw std::logic_error("only a fresh tween can be placed in a sequence");
    }
    // An endless child would never let the round finish, so it plays once.
    if (tween->loops_ < 0) tween->loops_ = 1;
    tween->parent_ = this;
    start = std::max(start, 0.0f);
    entries_.push_back(Entry{start, tween, {}});
    lastPlaced_ = start;
    // The span is read here, so delay, duration and loops of the child must be set before placing
    // it. A span of 2 placed at 1.5 stretches a 3 second sequence to 3.5.
    SetDuration(std::max(Duration(), start + tween->Span()));
}

void Sequence::PlaceCallback(float start, std::function<void()> callback) {
    RequireEditable();
    start = std::max(start, 0.0f);
    entries_.push_back(Entry{start, nullptr, std::move(callback)});
    lastPlaced_ = start;
    SetDuration(std::max(Duration(), start));
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    Place(Duration(), tween);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Place(lastPlaced_, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const std::shared_ptr<Tween>& tween) {
    Place(time, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    RequireEditable();
    // A Join after an interval therefore starts together with the interval, not after it.
    lastPlaced_ = Duration();
    SetDuration(Duration() + std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    PlaceCallback(Duration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    PlaceCallback(time, std::move(callback));
    return *this;
}

void Sequence::Begin() {
    // Timeline order; entries at the same time keep the order they were placed in.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.start < b.start; });
}

bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    return std::all_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return !e.tween || e.tween->TargetsAlive(); });
}

bool Sequence::PlayEntriesUpTo(float time) {
    for (Entry& entry : entries_) {
        if (entry.start > time) continue;
        if (entry.callback) {
            if (entry.fired) continue;
            // Marked before the call: a callback that completes this sequence with Kill(true)
            // re-enters this loop and must not run itself again.
            entry.fired = true;
            entry.callback();
        } else if (entry.tween->IsActive()) {
            // At time 2.5, a child placed at 1 with span 1 has target min(1.5, 1) = 1; with 0.7
            // already played, its step is 0.3.
            const float target = std::min(time - entry.start, entry.tween->Span());
            const float step = target - entry.played;
            entry.played = target;
            entry.tween->Advance(step);
            // Time only moves forward here, but a step of 0 still begins a tween at its start.
            if (entry.played >= entry.tween->Span() && entry.tween->IsActive()) {
                // Rounding in the summed steps can leave the child just short of its end.
                entry.tween->CompleteNow();
            }
        }
        if (!IsActive()) return false;
    }
    return true;
}

void Sequence::RewindEntries() {
    // Backwards, so that when two children move the same value, the earlier one's start value is
    // written last and stays.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        it->fired = false;
        it->played = 0.0f;
        if (it->tween) it->tween->Rewind();
    }
}

// Time left over at a round's end carries into the next one: with duration 1, head 0.8 and a step
// of 0.5, the round ends at 1.0 and the next plays to 0.3.
bool Sequence::Play(float seconds) {
    float remaining = seconds;
    while (true) {
        const float time = std::min(head_ + remaining, Duration());
        remaining -= time - head_;
        head_ = time;
        if (!PlayEntriesUpTo(time)) return false;
        if (head_ < Duration()) return false;
        ++roundsDone_;
        if (Loops() >= 0 && roundsDone_ >= Loops()) return true;
        RewindEntries();
        head_ = 0.0f;
        // An empty round would loop for ever inside one step: one round per step then.
        if (remaining <= 0.0f || Duration() <= 0.0f) return false;
    }
}

// Finishes the current round only, firing callbacks that have not fired yet in it.
void Sequence::JumpToEnd() {
    head_ = Duration();
    PlayEntriesUpTo(Duration());
}

void Sequence::Rewind() {
    Tween::Rewind();
    RewindEntries();
    head_ = 0.0f;
    roundsDone_ = 0;
}

}  // namespace Engine
