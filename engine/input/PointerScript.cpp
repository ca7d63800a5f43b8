/*
 * Turns gestures into a queue of steps and hands one step to the input stream at each frame's end;
 * an empty step is a frame of waiting.
 */
#include "engine/input/PointerScript.h"

#include <algorithm>

namespace Engine {

void PointerScript::Tap(const Vector2& position, int pointerId) {
    frames_.push_back({{pointerId, PointerSample::Phase::Down, position},
                       {pointerId, PointerSample::Phase::Up, position}});
}

void PointerScript::Drag(const Vector2& from, const Vector2& to, int moveFrames, int pointerId) {
    // Zero or negative counts still give one move, landing on `to`.
    const int steps = std::max(1, moveFrames);
    frames_.push_back({{pointerId, PointerSample::Phase::Down, from}});
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x 0 to 100 the moves are at 25, 50, 75 and 100, and the whole drag
        // takes 6 frames.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        frames_.push_back({{pointerId, PointerSample::Phase::Move, from + (to - from) * t}});
    }
    frames_.push_back({{pointerId, PointerSample::Phase::Up, to}});
}

void PointerScript::Wait(int frames) {
    for (int i = 0; i < frames; ++i) frames_.emplace_back();
}

void PointerScript::OnFrameEnd() {
    if (frames_.empty()) return;
    for (const PointerSample& sample : frames_.front()) input_.Enqueue(sample);
    frames_.pop_front();
}

}  // namespace Engine
