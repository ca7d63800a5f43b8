/*
 * Maps one SDL event to at most one pointer sample and keeps no state between calls. The event
 * type picks the branch, which fills in pointer id, phase and position; mouse and wheel positions
 * go through FromWindowPixels, while touch fractions are scaled in place. An empty result means
 * the event is to be ignored.
 */
#include "engine/input/SdlPointerTranslator.h"

namespace Engine {

namespace {

// Shifts finger ids past the mouse: finger 0 becomes pointer 1, so it can't be mistaken for the
// left button's pointer 0.
constexpr int FirstFingerPointer = 1;

Vector2 FromWindowPixels(int x, int y, int height) {
    // Flips y from top-down to bottom-up: in a window 720 high, y = 700 becomes 20.
    return {static_cast<float>(x), static_cast<float>(height - y)};
}

}  // namespace

std::optional<PointerSample> SdlPointerTranslator::Translate(const SDL_Event& event, int width,
                                                             int height) {
    PointerSample sample;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            sample.pointerId = 0;
            sample.phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerSample::Phase::Down
                                                             : PointerSample::Phase::Up;
            sample.position = FromWindowPixels(event.button.x, event.button.y, height);
            return sample;
        case SDL_MOUSEMOTION:
            // Motion is passed on whether or not a button is held, so Move samples also arrive
            // without a Down before them.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            sample.pointerId = 0;
            sample.phase = PointerSample::Phase::Move;
            sample.position = FromWindowPixels(event.motion.x, event.motion.y, height);
            return sample;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            sample.pointerId = FirstFingerPointer + static_cast<int>(event.tfinger.fingerId);
            sample.phase = event.type == SDL_FINGERDOWN ? PointerSample::Phase::Down
                           : event.type == SDL_FINGERUP ? PointerSample::Phase::Up
                                                        : PointerSample::Phase::Move;
            // The fraction is flipped before scaling: y = 0.25 on a height of 720 gives 0.75 * 720
            // = 540.
            sample.position = {event.tfinger.x * static_cast<float>(width),
                               (1.0f - event.tfinger.y) * static_cast<float>(height)};
            return sample;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // SDL negates the wheel values when the direction is flipped; multiplying by -1
            // restores the usual signs on both axes.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            sample.pointerId = 0;
            sample.phase = PointerSample::Phase::Scroll;
            sample.position = FromWindowPixels(event.wheel.mouseX, event.wheel.mouseY, height);
            sample.scroll = Vector2(event.wheel.preciseX, event.wheel.preciseY) * flip;
            return sample;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace Engine
