/*
 * Starts one helper process per accepted address without waiting for it, and keeps the process id
 * until the helper is collected. ReapFinished polls those ids and has to be called repeatedly, as
 * ApplicationInfo does at each frame end.
 */
#include "engine/platform/AddressOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/net/WebAddress.h"

extern char** environ;

namespace Engine {

AddressOpener::AddressOpener(Log& log, bool headless, std::string command)
    : log_(log), headless_(headless), command_(std::move(command)) {}

bool AddressOpener::Open(std::string_view address) {
    if (!WebAddress::IsAllowed(address)) {
        log_.Error("Refused to open \"{}\": only http and https addresses are opened", address);
        return false;
    }
    if (headless_) {
        log_.Info("Open address (headless, not opened): {}", address);
        return true;
    }
    std::string program = command_;
    std::string argument(address);
    // The argument array needs writable, null-terminated text, which a string_view does not
    // promise, hence the local copies.
    char* const argv[] = {program.data(), argument.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser helper must not read the game's input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Nor inherit its files and sockets.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    // posix_spawnp returns the error number instead of setting errno. Zero means only that the
    // helper started; its exit status is not examined later.
    const int failure = ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        log_.Error("Cannot open \"{}\": starting {} failed: {}", address, command_,
                   std::strerror(failure));
        return false;
    }
    children_.push_back(child);
    log_.Info("Opening address: {}", address);
    return true;
}

void AddressOpener::ReapFinished() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        // WNOHANG yields 0 for a child still running, which keeps it listed. A negative result,
        // such as for a child already collected elsewhere, drops the entry so it is not polled
        // forever.
        return done == child || done < 0;
    });
}

}  // namespace Engine
