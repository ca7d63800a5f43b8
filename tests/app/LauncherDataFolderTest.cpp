/*
 * Checks what the built game does with the folder named by `--data-dir`: a missing one is created
 * and receives the log, and a path that can't be a folder makes the start fail. Each launch runs
 * to its end before anything is checked.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/engine/support/TempFolder.h"

extern char** environ;

namespace {

/// Runs the built game with `arguments` and returns its exit code.
int RunGame(std::vector<std::string> arguments) {
    std::string program = LARKSPINDLE_APP_PATH;
    // The program's own path comes first, as argv expects. The pointers refer to `program` and
    // `arguments`, which both outlive the call.
    std::vector<char*> argv{program.data()};
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(LauncherDataFolder, TheGameCreatesItsDataFolderAndLogsIntoIt) {
    EngineTests::TempFolder root;
    // Neither `nested` nor `data` exists yet, so the game must create the parent as well.
    const auto folder = root / "nested/data";
    ASSERT_EQ(RunGame({"--headless", "--frames", "2", "--assets", LARKSPINDLE_ASSETS_DIR,
                       "--data-dir", folder.string()}),
              0);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::exists(folder / "larkspindle.log"));
}

TEST(LauncherDataFolder, AnUnusableDataFolderStopsTheStartWithAnError) {
    EngineTests::TempFolder root;
    // A plain file already holds the name, so no folder can be created there.
    EngineTests::TempFolder::Write(root / "taken", "a file, not a folder");
    EXPECT_NE(RunGame({"--headless", "--frames", "2", "--assets", LARKSPINDLE_ASSETS_DIR,
                       "--data-dir", (root / "taken").string()}),
              0);
}
