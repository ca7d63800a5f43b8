#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/Json.h"
#include "tests/engine/support/Occurrences.h"
#include "tests/engine/support/TempFolder.h"

extern char** environ;

namespace AppTests {

/// How one run of the built game ended.
struct GameExit {
    int status = -1;      // the exit status, or -1 when it did not exit normally
    int signal = 0;       // the signal that ended it (an abort, a crash), or 0
    std::string out;      // its standard output
    std::string err;      // its standard error (the console log)
};

/// Runs the built game with `arguments`, its output kept in files of `folder`.
inline GameExit RunGameIn(const EngineTests::TempFolder& folder,
                          std::vector<std::string> arguments) {
    std::string program = LARKSPINDLE_APP_PATH;
    std::vector<char*> argv{program.data()};
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string outFile = (folder / "stdout.txt").string();
    const std::string errFile = (folder / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    GameExit exit;
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) exit.status = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) exit.signal = WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    exit.out = EngineTests::TempFolder::Read(outFile);
    exit.err = EngineTests::TempFolder::Read(errFile);
    return exit;
}

/// Starts the built game over the shipped assets with `options`, its output discarded; the
/// child's id, or -1 when it could not be started.
inline pid_t StartGame(const std::vector<std::string>& options) {
    std::vector<std::string> arguments{LARKSPINDLE_APP_PATH, "--assets", LARKSPINDLE_ASSETS_DIR};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

/// The non-empty lines of a JSON-lines file, each parsed.
inline std::vector<Engine::Json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(Engine::Json::parse(line));
    }
    return lines;
}

using EngineTests::Occurrences;

}  // namespace AppTests
