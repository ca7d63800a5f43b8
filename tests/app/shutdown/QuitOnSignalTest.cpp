/*
 * Raises each signal in-process and checks that the quit request appears only with the next frame,
 * not inside the handler.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include "app/shutdown/QuitOnSignal.h"
#include "engine/core/Runtime.h"

TEST(QuitOnSignal, InterruptAndTerminateEndTheLoopAfterTheFrame) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        Engine::Runtime runtime;
        // The module goes in before the raise, because the default action of either signal would
        // end the test process.
        runtime.AddModule(std::make_unique<Larkspindle::QuitOnSignal>(runtime));
        runtime.RunFrame(1.0 / 60.0);
        EXPECT_FALSE(runtime.IsQuitRequested());
        std::raise(signal);
        EXPECT_FALSE(runtime.IsQuitRequested()) << "the handler only leaves a note";
        runtime.RunFrame(1.0 / 60.0);
        EXPECT_TRUE(runtime.IsQuitRequested());
    }
}
