#pragma once
// Runs the built game as its own process, the way a player or CI starts it, for the benchmarks
// that measure whole runs: wall time, peak memory, what it wrote. Header only: each benchmark
// is one program.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace BenchSupport {

inline double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline std::filesystem::path AssetsRoot() {
    const char* overridden = std::getenv("LARKSPINDLE_ASSETS");
    return overridden && *overridden ? overridden : LARKSPINDLE_ASSETS_DIR;
}

/// The game program: LARKSPINDLE_APP when set (to measure another build), else this build's.
inline std::string GameProgram() {
    const char* overridden = std::getenv("LARKSPINDLE_APP");
    return overridden && *overridden ? overridden : LARKSPINDLE_APP_PATH;
}

/// A fresh folder for one run's data, removed afterwards.
struct ScratchFolder {
    std::filesystem::path path;
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("larkspindle-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// What a finished run left: exit code, wall seconds from just before the start to the end,
/// the steady clock reading at the start, the CPU seconds it used (user and system, all its
/// threads), and its peak resident memory in MiB.
struct RunResult {
    int exitCode = -1;
    double startedAt = 0.0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    double peakMiB = 0.0;
};

/// Starts the game with `arguments` (assets are added), standard output into `output`, with
/// `environment` entries ("NAME=value") added. Returns the process, or -1 when it cannot start.
inline pid_t SpawnGame(const std::vector<std::string>& arguments,
                       const std::filesystem::path& output,
                       const std::vector<std::string>& environment) {
    std::vector<std::string> all{GameProgram(), "--assets", AssetsRoot().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = environment;
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, all.front().c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

/// Fills `result` from what wait4 reported for the finished game.
inline void NoteExit(RunResult& result, int status, const rusage& usage) {
    result.wallSeconds = SteadySeconds() - result.startedAt;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Starts the game as SpawnGame does and lets `wait(pid, status, usage)` wait for its end.
template <class Wait>
RunResult RunSpawned(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                     const std::vector<std::string>& environment, Wait&& wait) {
    RunResult result;
    result.startedAt = SteadySeconds();
    const pid_t child = SpawnGame(arguments, output, environment);
    if (child < 0) return result;
    int status = 0;
    rusage usage{};
    wait(child, status, usage);
    NoteExit(result, status, usage);
    return result;
}

/// Starts the game with `arguments` (assets are added), standard output into `output`, with
/// `environment` entries ("NAME=value") added; waits for it.
inline RunResult RunGame(const std::vector<std::string>& arguments,
                         const std::filesystem::path& output,
                         const std::vector<std::string>& environment = {}) {
    return RunSpawned(arguments, output, environment, [](pid_t child, int& status, rusage& usage) {
        wait4(child, &status, 0, &usage);
    });
}

/// The resident memory of process `pid` now, in MiB (0 when it cannot be read).
inline double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0.0;
}

/// RunGame that calls `watch(pid)` every `periodSeconds` while the game runs (to sample what it
/// uses from outside, never changing what it does).
template <class Watch>
RunResult RunGameWatched(const std::vector<std::string>& arguments,
                         const std::filesystem::path& output,
                         const std::vector<std::string>& environment, double periodSeconds,
                         Watch&& watch) {
    return RunSpawned(arguments, output, environment, [&](pid_t child, int& status, rusage& usage) {
        while (wait4(child, &status, WNOHANG, &usage) == 0) {
            watch(child);
            usleep(static_cast<useconds_t>(periodSeconds * 1e6));
        }
    });
}

/// Keeps this process, and the games it starts, on one processor: the last it may use (the
/// first one also serves most interrupts).
inline int PinToOneProcessor() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return -1;
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu) {
        if (!CPU_ISSET(cpu, &allowed)) continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        return sched_setaffinity(0, sizeof(one), &one) == 0 ? cpu : -1;
    }
    return -1;
}

/// An X display for windowed runs: the one in DISPLAY, else a private Xvfb started here and
/// stopped with this object.
class Display {
  public:
    Display() {
        const char* current = std::getenv("DISPLAY");
        if (current && *current) {
            name_ = current;
            return;
        }
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args{"Xvfb", "-displayfd",   "3",         "-screen",
                                      "0",    "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) {
            server_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        std::string number;
        char c = 0;
        while (server_ > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeEnds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~Display() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The display name (":0"), empty when there is none.
    const std::string& Name() const { return name_; }
    /// Whether this object started the display server.
    bool IsPrivate() const { return server_ > 0; }

  private:
    std::string name_;
    pid_t server_ = -1;
};

/// The display for a windowed benchmark; prints why there is none (and `what` failed).
inline bool HaveDisplay(const Display& display, const char* what) {
    if (!display.Name().empty()) return true;
    std::printf("%s: no display and no Xvfb\n", what);
    return false;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace BenchSupport
