/*
 * Translates SDL mouse and finger events into samples that share one bottom-left pixel space.
 * Translate filters each event, settles its pointer id and phase, then converts the position by
 * the route its units need: window coordinates for the mouse, 0 to 1 fractions for fingers. The
 * pressed state and the finger map carry over between events, so events must arrive in order.
 * SetSizes has to follow size changes, or positions are scaled by old sizes.
 */
#include "engine/window/PointerTranslator.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace Engine {

void PointerTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth,
                                 int drawableHeight) {
    // At least 1 keeps the divisions in FromWindow defined and the largest pixel index from going
    // negative.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
}

// With a 540x960 window and a 1080x1920 drawable, the point (10, 0) becomes (20, 1919), the top
// row.
Vector2 PointerTranslator::FromWindow(float x, float y) const {
    const float scaleX = static_cast<float>(drawableWidth_) / windowWidth_;
    const float scaleY = static_cast<float>(drawableHeight_) / windowHeight_;
    // SDL counts rows from the top; pixel row 0 of the window is the top row.
    return {x * scaleX, static_cast<float>(drawableHeight_) - 1.0f - y * scaleY};
}

// Fractions span the first to the last pixel: in a 540x960 drawable, (0.5, 0.25) gives (269.5,
// 719.25). Clamping keeps touches outside the window on its edge.
Vector2 PointerTranslator::FromNormalised(float x, float y) const {
    const float px = std::clamp(x, 0.0f, 1.0f) * (drawableWidth_ - 1);
    const float py = (1.0f - std::clamp(y, 0.0f, 1.0f)) * (drawableHeight_ - 1);
    return {px, py};
}

int PointerTranslator::FingerId(std::int64_t finger, bool release) {
    auto it = fingers_.find(finger);
    int id = 0;
    if (it != fingers_.end()) {
        id = it->second;
    } else {
        id = 1;
        // A new finger gets one more than the highest id in use: with 2 and 3 still down it
        // becomes 4, even though 1 is free. Numbering restarts at 1 once all fingers are up.
        for (const auto& [known, used] : fingers_) id = std::max(id, used + 1);
        fingers_[finger] = id;
    }
    if (release) fingers_.erase(finger);
    return id;
}

std::optional<PointerSample> PointerTranslator::Translate(const SDL_Event& event) {
    PointerSample sample;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down == mouseDown_) return std::nullopt;  // repeated press or stray release
            mouseDown_ = down;
            sample.phase = down ? PointerSample::Phase::Down : PointerSample::Phase::Up;
            sample.position =
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            return sample;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return std::nullopt;
            sample.phase = PointerSample::Phase::Move;
            sample.position =
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            return sample;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool up = event.type == SDL_FINGERUP;
            // This check must come before FingerId, which would otherwise give an unknown finger a
            // new id.
            if (event.type != SDL_FINGERDOWN && !fingers_.contains(event.tfinger.fingerId)) {
                return std::nullopt;  // a finger we never saw land
            }
            sample.pointerId = FingerId(event.tfinger.fingerId, up);
            sample.phase = event.type == SDL_FINGERDOWN ? PointerSample::Phase::Down
                           : up                         ? PointerSample::Phase::Up
                                                        : PointerSample::Phase::Move;
            sample.position = FromNormalised(event.tfinger.x, event.tfinger.y);
            return sample;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace Engine
