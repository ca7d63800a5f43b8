#include <gtest/gtest.h>

#include "engine/input/SdlPointerTranslator.h"

using namespace Engine;

namespace {

// SDL_Event is a union, so each helper fills just the member that its type selects. The default
// `which` of 0 stands for a real mouse rather than SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    event.button.which = which;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, whereas mouse positions are
// in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

}  // namespace

TEST(SdlPointerTranslator, MouseAndTouchBecomeBottomLeftPixelSamples) {
    // Expected y is flipped, as SDL counts from the top: a press at 20 gives 960 - 20 = 940, and a
    // finger at 0.25 gives 960 - 240 = 720. The mouse is pointer 0 and fingers are their id plus
    // one, so finger 0 cannot be confused with it.
    struct TranslateCase {
        const char* name;
        SDL_Event event;
        int pointerId;
        PointerSample::Phase phase;
        Vector2 position;
    } cases[] = {
        {"left press near the top",
         MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
         0,
         PointerSample::Phase::Down,
         {10, 940}},
        {"left release",
         MouseButton(SDL_MOUSEBUTTONUP, 540, 960),
         0,
         PointerSample::Phase::Up,
         {540, 0}},
        {"mouse move", MouseMotion(100, 900), 0, PointerSample::Phase::Move, {100, 60}},
        {"finger down",
         Finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f),
         1,
         PointerSample::Phase::Down,
         {270, 720}},
        {"second finger moves",
         Finger(SDL_FINGERMOTION, 3, 1.0f, 1.0f),
         4,
         PointerSample::Phase::Move,
         {540, 0}},
        {"finger up", Finger(SDL_FINGERUP, 0, 0.0f, 0.0f), 1, PointerSample::Phase::Up, {0, 960}},
    };
    for (const TranslateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sample = SdlPointerTranslator::Translate(c.event, 540, 960);
        // Stops here on an empty result, because the next lines dereference it.
        ASSERT_TRUE(sample);
        EXPECT_EQ(sample->pointerId, c.pointerId);
        EXPECT_EQ(sample->phase, c.phase);
        EXPECT_FLOAT_EQ(sample->position.x, c.position.x);
        EXPECT_FLOAT_EQ(sample->position.y, c.position.y);
    }
}

// SDL can also report a touch as mouse events marked SDL_TOUCH_MOUSEID; passing those on would
// deliver the same touch twice.
TEST(SdlPointerTranslator, IgnoresOtherButtonsTouchMiceAndNonPointerEvents) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    const SDL_Event ignored[] = {
        MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
        MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        MouseMotion(5, 5, SDL_TOUCH_MOUSEID),
        key,
    };
    for (const SDL_Event& event : ignored) {
        EXPECT_FALSE(SdlPointerTranslator::Translate(event, 540, 960)) << event.type;
    }
}

TEST(SdlPointerTranslator, AWheelTurnIsAScrollAtThePointerUnflipped) {
    struct Case {
        const char* name;
        float x, y;
        Uint32 direction;
        Vector2 scroll;
    };
    for (const Case& c :
         {Case{"up", 0.0f, 1.0f, SDL_MOUSEWHEEL_NORMAL, {0.0f, 1.0f}},
          Case{"flipped", 0.0f, 1.0f, SDL_MOUSEWHEEL_FLIPPED, {0.0f, -1.0f}},
          Case{"half a notch down and right", 0.5f, -0.5f, SDL_MOUSEWHEEL_NORMAL, {0.5f, -0.5f}}}) {
        SCOPED_TRACE(c.name);
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.preciseX = c.x;
        wheel.wheel.preciseY = c.y;
        wheel.wheel.direction = c.direction;
        wheel.wheel.mouseX = 100;
        wheel.wheel.mouseY = 200;
        const auto sample = SdlPointerTranslator::Translate(wheel, 540, 960);
        ASSERT_TRUE(sample);
        EXPECT_EQ(sample->phase, PointerSample::Phase::Scroll);
        EXPECT_EQ(sample->position, Vector2(100, 760));
        EXPECT_EQ(sample->scroll, c.scroll);
    }
}
