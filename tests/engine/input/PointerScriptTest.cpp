/*
 * Checks that PointerScript plays queued gestures into an InputSystem one step per frame. The
 * script and the input system are modules of one Runtime, and a SampleLog listener stamps each
 * delivered sample with the current frame number. The test compares those stamped lines with the
 * expected timeline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerScript.h"

using namespace Engine;

namespace {

/// Records "frame:phase@x,y" for every sample the input stream hands out.
struct SampleLog : InputSystem::Listener {
    std::vector<std::string> lines;
    int frame = 0;
    void OnPointerSample(const PointerSample& s) override {
        const char* phase = s.phase == PointerSample::Phase::Down ? "down"
                            : s.phase == PointerSample::Phase::Up ? "up"
                                                                  : "move";
        lines.push_back(std::to_string(frame) + ":" + phase + "@" +
                        std::to_string(static_cast<int>(s.position.x)) + "," +
                        std::to_string(static_cast<int>(s.position.y)));
    }
};

}  // namespace

TEST(PointerScript, GesturesArriveOneStepPerFrameInOrder) {
    SampleLog log;
    Runtime runtime;
    auto& input = runtime.AddModule(std::make_unique<InputSystem>());
    auto& script = runtime.AddModule(std::make_unique<PointerScript>(input));
    input.AddListener(log);

    // The 300 pixel drag in 3 steps moves 100 at a time: down in frame 1, moves in 2 to 4, up in
    // 5. The wait leaves frame 6 empty, and the tap presses and releases within frame 7.
    script.Drag({100, 100}, {100, 400}, 3);
    script.Wait(1);
    script.Tap({50, 60});
    EXPECT_FALSE(script.IsIdle());
    // The log's own field is the loop counter, so samples delivered inside RunFrame carry the
    // right number.
    for (log.frame = 0; log.frame < 9; ++log.frame) runtime.RunFrame(1.0 / 60.0);
    input.RemoveListener(log);

    // Queued before frame 0 ends, so the first step arrives in frame 1.
    const std::vector<std::string> expected{"1:down@100,100", "2:move@100,200", "3:move@100,300",
                                            "4:move@100,400", "5:up@100,400",   "7:down@50,60",
                                            "7:up@50,60"};
    EXPECT_EQ(log.lines, expected);
    EXPECT_TRUE(script.IsIdle());
}
