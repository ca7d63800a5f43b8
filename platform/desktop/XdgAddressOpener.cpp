/*
 * Starts a helper program for each accepted web address and remembers its process id. Open returns
 * as soon as the helper has started, without waiting for its result. ReapFinished must be called
 * now and then to collect the helpers that have exited.
 */
#include "platform/desktop/XdgAddressOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/net/WebAddress.h"

extern char** environ;

namespace Desktop {

XdgAddressOpener::XdgAddressOpener(Engine::Log& log, std::string command)
    : log_(log), command_(std::move(command)) {}

bool XdgAddressOpener::Open(std::string_view address) {
    // Checked again here because this is the one place a process is started with it.
    if (!Engine::WebAddress::IsAllowed(address)) {
        log_.Error("Refused to open \"{}\": only http and https addresses are opened", address);
        return false;
    }
    // The argument array needs writable strings, so both are copied into locals that outlive the
    // spawn call.
    std::string program = command_;
    std::string argument(address);
    char* const argv[] = {program.data(), argument.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser helper must not read the game's input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Nor inherit its files and sockets.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure = ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself and does not report through errno.
    if (failure != 0) {
        log_.Error("Cannot open \"{}\": starting {} failed: {}", address, command_,
                   std::strerror(failure));
        return false;
    }
    children_.push_back(child);
    log_.Info("Opening address: {}", address);
    return true;
}

void XdgAddressOpener::ReapFinished() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        // WNOHANG makes this return 0 while the helper still runs, which keeps it listed. An error
        // also drops the entry, as nothing is left to wait for.
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        return done == child || done < 0;
    });
}

}  // namespace Desktop
