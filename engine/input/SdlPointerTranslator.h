#pragma once
#include <optional>

#include <SDL2/SDL_events.h>

#include "engine/input/PointerSample.h"

namespace Engine {

/// Turns SDL's mouse, wheel and touch events into pointer samples, so both reach the UI the same
/// way.
/// The left mouse button is pointer 0; a finger is pointer 1 + its SDL finger id. SDL's origin
/// is the top-left corner, ours the bottom-left, so y is flipped; touch positions arrive as
/// fractions of the window and are scaled to pixels. The mouse events SDL synthesises from
/// touches are dropped, or every tap would arrive twice.
class SdlPointerTranslator {
  public:
    /// The sample for `event` on a drawable area of `width` x `height` pixels, or nothing for
    /// events that are not pointer input (keys, window events, other mouse buttons).
    static std::optional<PointerSample> Translate(const SDL_Event& event, int width, int height);
};

}  // namespace Engine
