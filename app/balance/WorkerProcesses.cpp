/*
 * Starts copies of the running program and collects them as they end. Start adds each child's id
 * to `running_`, WaitForOne removes it once the child is reaped, and the destructor ends and reaps
 * those that remain, so the set holds exactly the children still to be waited for.
 */
#include "app/balance/WorkerProcesses.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace Larkspindle {

std::filesystem::path WorkerProcesses::OwnExecutable() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link gives an empty path, which Start later turns into an exception.
    return error ? std::filesystem::path() : path;
}

WorkerProcesses::~WorkerProcesses() {
    // Signalling all children before the first wait lets them shut down side by side.
    for (pid_t child : running_) ::kill(child, SIGTERM);
    for (pid_t child : running_) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

pid_t WorkerProcesses::Start(const std::vector<std::string>& arguments,
                             const std::filesystem::path& errorFile) {
    if (executable_.empty()) throw std::runtime_error("cannot find the game's own executable");
    std::string program = executable_.string();
    // argv needs writable, null-terminated strings, so it points into these local copies, which
    // must stay unchanged until the spawn call returns.
    std::vector<std::string> words = arguments;
    std::vector<char*> argv{program.data()};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = -1;
    const int failed =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly, so the message is made from `failed` and not
    // from errno.
    if (failed != 0) {
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
    }
    running_.insert(child);
    return child;
}

WorkerProcesses::Ended WorkerProcesses::WaitForOne() {
    if (running_.empty()) throw std::logic_error("no worker process is running");
    for (;;) {
        int status = 0;
        const pid_t child = ::waitpid(-1, &status, 0);
        if (child < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "waiting for a worker");
        }
        // Only the children this set started are ours to report.
        if (running_.erase(child) == 0) continue;
        // An exit status lies between 0 and 255, so -1 cannot be mistaken for one.
        return {child, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }
}

}  // namespace Larkspindle
