/*
 * Feeds hand-made SDL events to a PointerTranslator and compares the pointer samples that come
 * out. The translator keeps state between events, such as which button or finger is down, so each
 * test sends one ordered list through ExpectSamples. The expected list has an entry for every
 * event, empty where no sample may appear. Positions are expected in drawable pixels counted from
 * the bottom left, while SDL counts from the top.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/window/PointerTranslator.h"

using namespace Engine;
using Phase = PointerSample::Phase;

namespace {

// The last argument is the device; SDL_TOUCH_MOUSEID there marks a mouse event that SDL made from
// a touch.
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

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

struct Expected {
    int pointerId;
    Phase phase;
    Vector2 position;
};

void ExpectSamples(PointerTranslator& translator, const std::vector<SDL_Event>& events,
                   const std::vector<std::optional<Expected>>& expected) {
    // The loop indexes both lists together, so unequal lengths must stop here.
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const auto sample = translator.Translate(events[i]);
        ASSERT_EQ(sample.has_value(), expected[i].has_value()) << "event " << i;
        // Both sides are empty at this point, so there is nothing to compare.
        if (!sample) continue;
        EXPECT_EQ(sample->pointerId, expected[i]->pointerId) << "event " << i;
        EXPECT_EQ(sample->phase, expected[i]->phase) << "event " << i;
        EXPECT_NEAR(sample->position.x, expected[i]->position.x, 1e-3f) << "event " << i;
        EXPECT_NEAR(sample->position.y, expected[i]->position.y, 1e-3f) << "event " << i;
    }
}

}  // namespace

TEST(PointerTranslator, MouseDragBecomesDownMovesUpWithBottomLeftPixels) {
    PointerTranslator translator;
    // The window size comes first and the drawable size second. With 960 rows, row 0 becomes 959
    // and row 480 becomes 959 - 480 = 479.
    translator.SetSizes(540, 960, 540, 960);
    ExpectSamples(
        translator,
        {MouseMotion(5, 5),  // hovering: no sample
         MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0), MouseMotion(120, 480),
         MouseButton(SDL_MOUSEBUTTONUP, 130, 959), MouseMotion(140, 100)},
        {std::nullopt, Expected{0, Phase::Down, {100, 959}}, Expected{0, Phase::Move, {120, 479}},
         Expected{0, Phase::Up, {130, 0}}, std::nullopt});
}

TEST(PointerTranslator, HighDensityWindowsScaleToDrawablePixels) {
    PointerTranslator translator;
    // The drawable has twice the window's size, so x 100 becomes 200, and the top row becomes the
    // topmost drawable row, 959.
    translator.SetSizes(270, 480, 540, 960);
    ExpectSamples(translator, {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0)},
                  {Expected{0, Phase::Down, {200, 959}}});
}

TEST(PointerTranslator, IgnoresOtherButtonsStrayReleasesAndMouseEventsMadeFromTouches) {
    PointerTranslator translator;
    translator.SetSizes(100, 100, 100, 100);
    // The second event releases a button whose press was never taken, and the last repeats a press
    // while the button is already held; neither may give a sample.
    ExpectSamples(
        translator,
        {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
         MouseButton(SDL_MOUSEBUTTONUP, 1, 1),
         MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)},
        {std::nullopt, std::nullopt, std::nullopt, Expected{0, Phase::Down, {10, 89}},
         std::nullopt});
}

TEST(PointerTranslator, FingersGetTheirOwnIdsFromOneWhileTheyTouch) {
    PointerTranslator translator;
    // One more than a round number, so fractions span 0 to 100 and 0 to 200: (0.5, 0.25) gives x
    // 50 and y 200 - 50 = 150.
    translator.SetSizes(100, 200, 101, 201);
    // Finger 11 lands after finger 7 has lifted but while finger 9 still touches. It gets id 3, so
    // the freed id 1 is not handed out again here.
    ExpectSamples(
        translator,
        {Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),  // never landed
         Finger(SDL_FINGERDOWN, 7, 0.0f, 0.0f), Finger(SDL_FINGERDOWN, 9, 1.0f, 1.0f),
         Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f), Finger(SDL_FINGERUP, 7, 0.5f, 0.25f),
         Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f), Finger(SDL_FINGERUP, 9, 1.0f, 1.0f)},
        {std::nullopt, Expected{1, Phase::Down, {0, 200}}, Expected{2, Phase::Down, {100, 0}},
         Expected{1, Phase::Move, {50, 150}}, Expected{1, Phase::Up, {50, 150}},
         Expected{3, Phase::Down, {50, 100}}, Expected{2, Phase::Up, {100, 0}}});
}
