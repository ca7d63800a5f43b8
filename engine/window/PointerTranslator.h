#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "engine/input/PointerSample.h"

union SDL_Event;

namespace Engine {

/// Turns SDL mouse and touch events into pointer samples in drawable pixels with the origin
/// at the bottom-left corner and y up. The left mouse button is pointer 0; fingers get ids
/// from 1 while they touch. Mouse events that SDL synthesises from touches are dropped so a
/// finger is not seen twice.
class PointerTranslator {
  public:
    /// The window's size in screen coordinates and its drawable size in pixels.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    /// The sample for `event`, or nothing when it is not pointer input (or is a move of an
    /// unpressed mouse).
    std::optional<PointerSample> Translate(const SDL_Event& event);

  private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalised(float x, float y) const;
    int FingerId(std::int64_t finger, bool release);

    int windowWidth_ = 540;
    int windowHeight_ = 960;
    int drawableWidth_ = 540;
    int drawableHeight_ = 960;
    bool mouseDown_ = false;
    std::map<std::int64_t, int> fingers_;
};

}  // namespace Engine
