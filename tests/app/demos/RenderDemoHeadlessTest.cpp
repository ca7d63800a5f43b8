/*
 * Runs the real game binary on the render demo as a child process and judges it by exit code,
 * printed text and the screenshot file. The cases combine a missing display, the headless flag and
 * a screenshot request. Each test passes its environment prefix and extra options to one helper,
 * which leaves the text in `output` for the checks and for failure messages.
 */
#include <gtest/gtest.h>

#include "tests/engine/support/TempFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace {

/// Runs the game binary on the render demo with extra options and environment, capturing
/// what it prints.
class RenderDemoWithoutWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of its own: test processes running side by side can share an address.
        temp_ = std::make_unique<EngineTests::TempFolder>();
        folder_ = temp_->Path();
    }
    void TearDown() override { temp_.reset(); }

    /// The exit code of the run; its output lands in `output`.
    int Run(const std::string& environment, const std::string& options) {
        // The shell runs this line, so `environment` can be an `env -u` prefix that hides the
        // display. The quotes keep paths with spaces whole, and the last redirection sends errors
        // to the same file as normal output.
        const std::string command = environment + " '" + LARKSPINDLE_APP_PATH +
                                    "' --scene RenderDemo --frames 5 --assets '" +
                                    LARKSPINDLE_ASSETS_DIR + "' --data-dir '" + folder_.string() +
                                    "' " + options + " > '" + (folder_ / "out.txt").string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream file(folder_ / "out.txt");
        std::stringstream text;
        text << file.rdbuf();
        output = text.str();
        // `system` returns a wait status, not an exit code, so it has to be unpacked. A run that
        // did not exit normally gives -1, which none of the tests expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::unique_ptr<EngineTests::TempFolder> temp_;
    std::filesystem::path folder_;
    std::string output;
};

}  // namespace

TEST_F(RenderDemoWithoutWindow, WithoutADisplayTheDemoPlaysHeadlessInsteadOfFailing) {
    EXPECT_EQ(Run("env -u DISPLAY -u WAYLAND_DISPLAY", ""), 0) << output;
    EXPECT_NE(output.find("running headless"), std::string::npos) << output;
    EXPECT_NE(output.find("frames=5"), std::string::npos) << output;
}

TEST_F(RenderDemoWithoutWindow, HeadlessFlagNeedsNoDisplayEvenWhenOneIsThere) {
    EXPECT_EQ(Run("", "--headless"), 0) << output;
    EXPECT_EQ(output.find("window "), std::string::npos) << output;
    EXPECT_NE(output.find("frames=5"), std::string::npos) << output;
}

TEST_F(RenderDemoWithoutWindow, AScreenshotThatCannotBeTakenFailsTheRun) {
    const auto shot = folder_ / "shot.png";
    // The explicit flag rules out any rendering, so asking for a picture is an error with exit
    // code 1. Without the flag, the next test gets its picture even with no display.
    EXPECT_EQ(Run("", "--headless --screenshot '" + shot.string() + "'"), 1) << output;
    EXPECT_FALSE(std::filesystem::exists(shot));
    EXPECT_NE(output.find("--screenshot needs a window"), std::string::npos) << output;
}

TEST_F(RenderDemoWithoutWindow, AScreenshotWithoutADisplayUsesOffscreenGl) {
    const auto shot = folder_ / "shot.png";
    EXPECT_EQ(Run("env -u DISPLAY -u WAYLAND_DISPLAY", "--screenshot '" + shot.string() + "'"), 0)
        << output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << output;
}
