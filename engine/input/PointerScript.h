#pragma once
#include <deque>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/input/InputSystem.h"

namespace Engine {

/// Plays scripted pointer gestures into the input stream, one step per frame, as a finger
/// would: headless runs, the autoplay player and tests use it to tap and drag through the same
/// events a person makes. A step queued during a frame arrives at the start of the next one.
class PointerScript : public RuntimeModule {
  public:
    /// Feeds `input`, which must outlive this module (add it first).
    explicit PointerScript(InputSystem& input) : input_(input) {}

    /// Press and release at `position` in one frame.
    void Tap(const Vector2& position, int pointerId = 0);
    /// Press at `from`, move to `to` in `moveFrames` evenly spaced steps (one per frame), release
    /// there in the frame after the last step.
    void Drag(const Vector2& from, const Vector2& to, int moveFrames, int pointerId = 0);
    /// Lets `frames` frames pass with no input before the next queued gesture.
    void Wait(int frames);
    /// True when every queued step has been delivered.
    bool IsIdle() const { return frames_.empty(); }

    void OnFrameEnd() override;

  private:
    std::deque<std::vector<PointerSample>> frames_;
    InputSystem& input_;
};

}  // namespace Engine
