#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/app/GameProcess.h"
#include "tests/engine/support/TempFolder.h"

// Which API the window asks for: --gles, else the application setting; an ES context that
// cannot be had stops the run with the reason instead of drawing something else.

namespace {

AppTests::GameExit RunFrames(const EngineTests::TempFolder& folder, const std::string& assets,
                             std::vector<std::string> extra) {
    std::vector<std::string> arguments{"--assets", assets, "--data-dir", (folder / "data").string(),
                                       "--frames", "3"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return AppTests::RunGameIn(folder, arguments);
}

}  // namespace

TEST(GraphicsApiChoice, TheOptionAsksForEsAndTheLogNamesWhatTheDriverGave) {
    EngineTests::TempFolder folder;
    const auto es = RunFrames(folder, LARKSPINDLE_ASSETS_DIR, {"--gles"});
    ASSERT_EQ(es.status, 0) << es.err;
    EXPECT_NE(es.err.find("OpenGL ES 3.0: OpenGL ES 3."), std::string::npos) << es.err;

    const auto gl = RunFrames(folder, LARKSPINDLE_ASSETS_DIR, {});
    ASSERT_EQ(gl.status, 0) << gl.err;
    EXPECT_NE(gl.err.find("OpenGL 3.3 core: "), std::string::npos) << gl.err;
    EXPECT_EQ(gl.err.find("OpenGL ES"), std::string::npos) << gl.err;
}

TEST(GraphicsApiChoice, TheSettingAsksForEsWithoutTheOption) {
    EngineTests::TempFolder folder;
    const auto assets = folder / "assets";
    std::filesystem::create_directories(assets / "Settings");
    std::ofstream(assets / "Settings" / "Application.json")
        << R"({"type": "ApplicationSettings", "identifier": "a.b", "graphicsApi": "gles"})";
    // A built-in scene: these assets hold the setting and no game of their own.
    const auto run =
        RunFrames(folder, assets.string(),
                  {"--scene", "RenderDemo", "--screenshot", (folder / "s.png").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("OpenGL ES 3.0: OpenGL ES 3."), std::string::npos) << run.err;
}

TEST(GraphicsApiChoice, AnEsContextThatCannotBeHadEndsTheRunWithTheReason) {
    // Mesa then offers ES 2.0 at most; desktop GL is untouched.
    ASSERT_EQ(setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1), 0);
    EngineTests::TempFolder folder;
    const auto es = RunFrames(folder, LARKSPINDLE_ASSETS_DIR, {"--gles"});
    EXPECT_EQ(es.status, 1);
    EXPECT_NE(es.err.find("cannot draw with OpenGL ES 3.0: no OpenGL ES 3.0 context"),
              std::string::npos)
        << es.err;

    const auto gl = RunFrames(folder, LARKSPINDLE_ASSETS_DIR, {});
    EXPECT_EQ(gl.status, 0) << gl.err;
    EXPECT_NE(gl.err.find("OpenGL 3.3 core: "), std::string::npos) << gl.err;
}
