/*
 * Picks the data folder, creates it and explains failed writes. Prepare resolves the path from the
 * option and the environment, then makes the directories; Resolve itself works only on its
 * arguments and touches no environment variables. ReportWriteFailure uses CheckWritable to tell a
 * folder that takes no files from a failure of one write.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

std::filesystem::path DataFolder::Resolve(std::string_view dataDirOption, const char* xdgDataHome,
                                          const char* home) {
    if (!dataDirOption.empty()) {
        std::error_code ignored;
        const std::filesystem::path option(dataDirOption);
        // With an error code, a failure yields an empty path instead of throwing, and the option
        // is then used as given. From /home/u, "a/../b" becomes /home/u/b.
        const std::filesystem::path absolute = std::filesystem::absolute(option, ignored);
        return (absolute.empty() ? option : absolute).lexically_normal();
    }
    // Relative XDG paths are invalid by the base-directory rules and must be ignored.
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / AppFolderName;
    }
    if (home && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local" / "share" / AppFolderName;
    }
    return {};
}

std::filesystem::path DataFolder::ResolveFromEnvironment(std::string_view dataDirOption) {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. The password entry lives in storage the C library may reuse,
    // so Resolve copies the text into a path straight away.
    if (!home || !*home) {
        if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
    }
    return Resolve(dataDirOption, std::getenv("XDG_DATA_HOME"), home);
}

std::filesystem::path DataFolder::Prepare(std::string_view dataDirOption, std::string& error) {
    const std::filesystem::path folder = ResolveFromEnvironment(dataDirOption);
    if (folder.empty()) {
        error = "no data folder: give --data-dir, or set XDG_DATA_HOME or HOME";
        return {};
    }
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // The result of create_directories is not tested, because it is also false when the folder
    // already exists.
    if (failure || !std::filesystem::is_directory(folder, failure)) {
        error = "cannot create the data folder " + folder.string() + ": " +
                (failure ? failure.message() : "a file of that name is in the way");
        return {};
    }
    return folder;
}

std::string DataFolder::CheckWritable(const std::filesystem::path& folder) {
    const std::string pattern = (folder / ".write-check-XXXXXX").string();
    // mkostemp replaces the X characters in place, so it needs a writable, null-terminated buffer;
    // unlink then uses the finished name.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(name.data());
    return {};
}

void DataFolder::ReportWriteFailure(Log& log, const std::filesystem::path& folder,
                                    std::string_view message) {
    if (CheckWritable(folder).empty()) {
        log.Error(message);
        return;
    }
    // Normalising the path makes "data/./x" and "data/x" share one key.
    log.ErrorOnce("unwritable folder " + folder.lexically_normal().string(), message);
}

}  // namespace Engine
