#pragma once
#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Larkspindle {

/// Copies of the running game started as child processes, straight from its executable (no
/// shell sees their arguments), their standard output discarded and their log kept in a file.
/// Children still running when it goes are ended and waited for.
class WorkerProcesses {
  public:
    /// How one child ended.
    struct Ended {
        pid_t id = -1;
        int status = -1;  // its exit status, or -1 when a signal ended it
    };

    WorkerProcesses() = default;
    ~WorkerProcesses();
    WorkerProcesses(const WorkerProcesses&) = delete;
    WorkerProcesses& operator=(const WorkerProcesses&) = delete;

    /// Starts the game's own executable with `arguments`, its standard error going to
    /// `errorFile`; the child's id. Throws when it cannot.
    pid_t Start(const std::vector<std::string>& arguments, const std::filesystem::path& errorFile);
    /// Waits until one of the running children ends.
    Ended WaitForOne();
    /// Children started and not yet waited for.
    size_t Running() const { return running_.size(); }

  private:
    std::filesystem::path executable_ = OwnExecutable();
    std::set<pid_t> running_;

    static std::filesystem::path OwnExecutable();
};

}  // namespace Larkspindle
