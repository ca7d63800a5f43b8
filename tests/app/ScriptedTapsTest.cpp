/*
 * Checks how tap texts turn into ScriptedTap values and how scheduled taps come out of the input
 * system. The parsing tests need no engine: they compare the parsed fields, or the refusal, with
 * what is expected. The scheduling tests build a Runtime with an InputSystem, register a
 * PressCounter, schedule the taps and then run frames by hand. The counter notes the frame and
 * position of each press, which the tests compare after the last frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/ScriptedTaps.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/support/PrintedCaseName.h"

using Larkspindle::ScriptedTap;

namespace {

/// A tap (no drag) at `x`, `y` on `frame`.
ScriptedTap Tap(float x, float y, int frame) {
    ScriptedTap tap;
    tap.x = x;
    tap.y = y;
    tap.frame = frame;
    return tap;
}

// An empty `expected` means that Parse must refuse the text.
struct TapText {
    const char* text;
    std::optional<ScriptedTap> expected;
};

// Has to stay in the namespace of TapText, since GoogleTest finds it by argument-dependent lookup.
void PrintTo(const TapText& tap, std::ostream* out) {
    *out << '"' << tap.text << '"';
}

class TapParseTest : public ::testing::TestWithParam<TapText> {};

TEST_P(TapParseTest, ReadsXYAtFrameAndNothingElse) {
    const auto parsed = ScriptedTap::Parse(GetParam().text);
    // Stops on a mismatch, so past the next line both optionals hold a value and can be
    // dereferenced.
    ASSERT_EQ(parsed.has_value(), GetParam().expected.has_value()) << GetParam().text;
    if (!parsed) return;
    EXPECT_FLOAT_EQ(parsed->x, GetParam().expected->x);
    EXPECT_FLOAT_EQ(parsed->y, GetParam().expected->y);
    EXPECT_EQ(parsed->frame, GetParam().expected->frame);
}

// The pair @1 and @0 marks the lowest frame accepted. "1,2>3@4" fails because a drag's end needs
// both coordinates, and "1,2@3x" because nothing may follow the frame.
INSTANTIATE_TEST_SUITE_P(
    Texts, TapParseTest,
    ::testing::Values(TapText{"270,480@30", Tap(270, 480, 30)},
                      TapText{"12.5,7@1", Tap(12.5f, 7, 1)}, TapText{"270,480@0", std::nullopt},
                      TapText{"270,480", std::nullopt}, TapText{"270@30,480", std::nullopt},
                      TapText{"a,b@c", std::nullopt}, TapText{"1,2@3x", std::nullopt},
                      TapText{"1,2>3@4", std::nullopt}, TapText{",2@4", std::nullopt}),
    EngineTests::PrintedCaseName<TapText>);

TEST(ScriptedTaps, ADragReadsItsEnd) {
    const auto drag = ScriptedTap::Parse("270,800>270,200@40");
    ASSERT_TRUE(drag && drag->IsDrag());
    EXPECT_FLOAT_EQ(*drag->toX, 270);
    EXPECT_FLOAT_EQ(*drag->toY, 200);
    EXPECT_EQ(drag->frame, 40);
    EXPECT_FALSE(ScriptedTap::Parse("1,2@3")->IsDrag());
}

/// Counts the presses the input stream delivers in each frame.
struct PressCounter : Engine::InputSystem::Listener {
    std::vector<std::pair<std::int64_t, Engine::Vector2>> presses;
    Engine::Runtime* runtime = nullptr;
    void OnPointerSample(const Engine::PointerSample& sample) override {
        if (sample.phase == Engine::PointerSample::Phase::Down) {
            presses.emplace_back(runtime->GetTime().FrameCount(), sample.position);
        }
    }
};

}  // namespace

TEST(ScriptedTaps, ArriveInTheirFramesAtTheirPlaceCountedFromTheTop) {
    Engine::Runtime runtime;
    auto& input = runtime.AddModule(std::make_unique<Engine::InputSystem>());
    PressCounter counter;
    // Must be set before the first frame runs, because OnPointerSample dereferences it on a press.
    counter.runtime = &runtime;
    input.AddListener(counter);
    // Listed out of frame order on purpose: the press of frame 3 must still come first. With a
    // height of 960, y is flipped, so 200 from the top becomes 760 and 900 becomes 60.
    Larkspindle::ScheduleTaps(runtime, {Tap(10, 900, 8), Tap(100, 200, 3)}, 960);
    for (int i = 0; i < 12; ++i) runtime.RunFrame(1.0 / 60.0);
    input.RemoveListener(counter);

    ASSERT_EQ(counter.presses.size(), 2u);
    EXPECT_EQ(counter.presses[0].first, 3);
    EXPECT_EQ(counter.presses[0].second, Engine::Vector2(100, 760));
    EXPECT_EQ(counter.presses[1].first, 8);
    EXPECT_EQ(counter.presses[1].second, Engine::Vector2(10, 60));
}

TEST(ScriptedTaps, ADragPressesInItsFrameAndTheNextTapWaitsForItsRelease) {
    Engine::Runtime runtime;
    auto& input = runtime.AddModule(std::make_unique<Engine::InputSystem>());
    PressCounter counter;
    counter.runtime = &runtime;
    input.AddListener(counter);
    ScriptedTap drag = *ScriptedTap::Parse("100,800>100,200@3");
    ScriptedTap early = *ScriptedTap::Parse("5,5@6");  // asked for while the drag still moves
    Larkspindle::ScheduleTaps(runtime, {drag, early}, 960);
    // Has to reach frame 3 + DragFrames + 2, where the delayed tap lands; a larger DragFrames may
    // need more frames here.
    for (int i = 0; i < 30; ++i) runtime.RunFrame(1.0 / 60.0);
    input.RemoveListener(counter);

    ASSERT_EQ(counter.presses.size(), 2u);
    EXPECT_EQ(counter.presses[0].first, 3);
    EXPECT_EQ(counter.presses[0].second, Engine::Vector2(100, 160));
    EXPECT_EQ(counter.presses[1].first, 3 + ScriptedTap::DragFrames + 2);
    // The pointer rests at the late tap (960 - 5 = 955), not at the drag's end, (100, 760).
    EXPECT_EQ(input.GetPointerPosition(), Engine::Vector2(5, 955));
}
